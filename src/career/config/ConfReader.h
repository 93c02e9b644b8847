#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "career/config/XMLNode.h"

// Decimal numbers as the tables write them; surrounding blanks and line breaks are allowed.
bool parseConfInt(std::string_view text, int& out);
bool parseConfFloat(std::string_view text, float& out);
// The parts of a text split at every separator (an empty text gives one empty part).
std::vector<std::string_view> splitConf(std::string_view text, char separator);

// One row of a configuration table: a column is the text of the row's first child element of that name.
// Required columns that are missing or unreadable are logged with the table and row and read as the
// fallback, so a broken asset shows in the log instead of stopping the game.
class ConfRow {
public:
    ConfRow(const XMLNode& node, std::string_view table, std::size_t index)
        : node_(node), table_(table), index_(index) {}

    const std::string* text(std::string_view column) const;
    // Present and not empty.
    bool has(std::string_view column) const;

    int getInt(std::string_view column, int fallback = 0) const;
    float getFloat(std::string_view column, float fallback = 0) const;
    std::string getText(std::string_view column) const;
    // Missing or empty columns give the fallback without a log line.
    int optInt(std::string_view column, int fallback) const;
    // True when the column is present, not empty and equal to 1.
    bool flag(std::string_view column) const;

    void logError(std::string_view what) const;

private:
    int readInt(std::string_view column, int fallback, bool required) const;

    const XMLNode& node_;
    std::string_view table_;
    std::size_t index_;
};

// A table asset parsed once; `rows` is empty (and the problem logged) when the asset or its row list
// is missing.
class ConfTable {
public:
    ConfTable(std::string_view asset, std::string_view rowsPath);

    std::size_t size() const { return rows_ ? rows_->size() : 0; }
    ConfRow row(std::size_t i) const { return ConfRow((*rows_)[i], asset_, i); }

private:
    std::string asset_;
    std::unique_ptr<XMLNode> root_;
    const XMLNodeList* rows_ = nullptr;
};

// A language text "name|description" split at its first "|"; without one the whole text is the name.
struct NameAndDesc {
    std::string name;
    std::string desc;
};
NameAndDesc splitNameAndDesc(std::string_view langText);
