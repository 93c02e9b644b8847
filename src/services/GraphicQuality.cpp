/*
 * Reads the stored grade on each call and returns it unclamped.
 */
#include "services/GraphicQuality.h"

#include "platform/SettingsStore.h"

int GraphicQuality::grade() {
    return platform::SettingsStore::shared().getInt(PREFERENCE, HIGH);
}
