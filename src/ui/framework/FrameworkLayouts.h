#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/ui/LayoutAttributes.h"
#include "engine/ui/Layouts.h"

class ARender;

// The layout names and fields of the screen framework's components.
void registerFrameworkComponents(engine::Layouts& layouts);

// The fields every list cell takes from its layout: a cell type of a later screen registers with these.
void configureARender(ARender& cell, engine::LayoutAttributes& a);

// An easing curve by its name in layout files ("outSine").
engine::Ease readEase(engine::LayoutAttributes& a, std::string_view name, engine::Ease fallback);
// Objects at paths from the element's object, separated by commas; an unknown path is an error.
std::vector<engine::GameObject*> readObjects(engine::LayoutAttributes& a, std::string_view name);
