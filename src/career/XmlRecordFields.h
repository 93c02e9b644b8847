#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "career/RecordFields.h"

// Writes a record's fields as child elements named after the fields (lists: one element per item,
// named after the item's record). Texts are escaped by the writer; an empty text is left out. A text
// holding a NUL, which XML cannot carry, is refused: refusal() then names it.
class XmlRecordWriter {
public:
    explicit XmlRecordWriter(pugi::xml_node node) : node_(node), refusal_(&ownRefusal_) {}
    XmlRecordWriter(const XmlRecordWriter&) = delete;
    XmlRecordWriter& operator=(const XmlRecordWriter&) = delete;

    bool ok() const { return refusal_->empty(); }
    const std::string& refusal() const { return *refusal_; }

    void field(int, const char* name, const int& value) { node_.append_child(name).text().set(value); }
    void field(int, const char* name, const bool& value) {
        node_.append_child(name).text().set(value ? "true" : "false");
    }
    void field(int, const char* name, const double& value) { node_.append_child(name).text().set(value); }
    void field(int, const char* name, const std::string& value) {
        if (value.find('\0') != std::string::npos) {
            if (ok()) *refusal_ = std::string(name) + " holds a NUL character";
            return;
        }
        if (!value.empty()) node_.append_child(name).text().set(value.c_str());
    }
    template <FieldRecord R>
    void field(int, const char* name, const R& record) {
        XmlRecordWriter child(node_.append_child(name), refusal_);
        R::fields(child, record);
    }
    template <class T>
    void field(int tag, const char* name, const std::optional<T>& value) {
        if (value) field(tag, name, *value);
    }
    template <FieldRecord R>
    void field(int, const char* name, const std::vector<R>& list) {
        pugi::xml_node items = node_.append_child(name);
        for (const R& item : list) {
            XmlRecordWriter child(items.append_child(R::xmlName), refusal_);
            R::fields(child, item);
        }
    }

private:
    XmlRecordWriter(pugi::xml_node node, std::string* refusal) : node_(node), refusal_(refusal) {}

    pugi::xml_node node_;
    std::string ownRefusal_;
    std::string* refusal_;  // the outermost writer's
};

// Reads what XmlRecordWriter wrote into a record that holds its defaults: missing elements keep them,
// unknown ones are ignored, and a value that does not read as its type makes the record unreadable.
class XmlRecordReader {
public:
    explicit XmlRecordReader(pugi::xml_node node) : node_(node) {}
    bool ok() const { return ok_; }

    void field(int, const char* name, int& value) {
        if (pugi::xml_node child = node_.child(name)) ok_ = readInt(child.text().get(), value) && ok_;
    }
    void field(int, const char* name, bool& value) {
        if (pugi::xml_node child = node_.child(name)) ok_ = readBool(child.text().get(), value) && ok_;
    }
    void field(int, const char* name, double& value) {
        if (pugi::xml_node child = node_.child(name)) ok_ = readDouble(child.text().get(), value) && ok_;
    }
    void field(int, const char* name, std::string& value) {
        if (pugi::xml_node child = node_.child(name)) value = child.text().get();
    }
    template <FieldRecord R>
    void field(int, const char* name, R& record) {
        if (pugi::xml_node child = node_.child(name)) ok_ = read(child, record) && ok_;
    }
    template <class T>
    void field(int tag, const char* name, std::optional<T>& value) {
        if (!node_.child(name)) return;
        value.emplace();
        field(tag, name, *value);
    }
    template <FieldRecord R>
    void field(int, const char* name, std::vector<R>& list) {
        pugi::xml_node items = node_.child(name);
        if (!items) return;
        list.clear();
        for (pugi::xml_node item : items.children(R::xmlName))
            ok_ = read(item, list.emplace_back()) && ok_;
    }

    template <FieldRecord R>
    static bool read(pugi::xml_node node, R& record) {
        XmlRecordReader reader(node);
        R::fields(reader, record);
        return reader.ok();
    }

private:
    static bool readInt(std::string_view text, int& value);
    static bool readBool(std::string_view text, bool& value);
    static bool readDouble(std::string_view text, double& value);

    pugi::xml_node node_;
    bool ok_ = true;
};
