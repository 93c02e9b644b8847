/*
 * Builds the XML of a material by appending one line to a body string for each property set, so
 * the calls' order is the order in the text. The constructor writes the opening tag, and each
 * setter returns the object so that calls chain. The closing tag is added only to the string
 * handed out, so the body stays open.
 */
#include "Materials.h"

#include <cstdio>

namespace lookgen {
namespace {

std::string fixed(float v) {
    char buffer[32];
    // Four significant digits with no trailing zeros: 12.7272 gives "12.73" and 1 gives "1".
    std::snprintf(buffer, sizeof buffer, "%.4g", static_cast<double>(v));
    return buffer;
}

}  // namespace

MaterialText::MaterialText(const std::string& shader, bool transparent) {
    body_ = "<material shader=\"" + shader + "\"" + (transparent ? " transparent=\"1\"" : "") + ">\n";
}

MaterialText& MaterialText::color(const std::string& name, std::array<float, 4> c) {
    body_ += "  <color name=\"" + name + "\" value=\"" + fixed(c[0]) + " " + fixed(c[1]) + " " + fixed(c[2]) +
             " " + fixed(c[3]) + "\"/>\n";
    return *this;
}

MaterialText& MaterialText::number(const std::string& name, float value) {
    body_ += "  <float name=\"" + name + "\" value=\"" + fixed(value) + "\"/>\n";
    return *this;
}

MaterialText& MaterialText::whole(const std::string& name, int value) {
    body_ += "  <int name=\"" + name + "\" value=\"" + std::to_string(value) + "\"/>\n";
    return *this;
}

MaterialText& MaterialText::texture(const std::string& name, const std::string& path,
                                    const std::string& filter, const std::string& wrap,
                                    std::array<float, 2> scale) {
    body_ += "  <texture name=\"" + name + "\" path=\"" + path + "\"";
    // An empty filter or wrap leaves its attribute out altogether.
    if (!filter.empty()) body_ += " filter=\"" + filter + "\"";
    if (!wrap.empty()) body_ += " wrap=\"" + wrap + "\"";
    if (scale[0] != 1 || scale[1] != 1) body_ += " scale=\"" + fixed(scale[0]) + " " + fixed(scale[1]) + "\"";
    body_ += "/>\n";
    return *this;
}

}  // namespace lookgen
