#include "career/SeralizeUtil.h"

#include <string_view>

#include <zlib.h>

#include "career/BinaryRecordReader.h"
#include "career/BinaryRecordWriter.h"
#include "career/XmlRecordFields.h"
#include "engine/core/Log.h"

namespace {

constexpr std::uint8_t kMagic[4] = {'K', '4', 'R', 'S'};
constexpr std::size_t kHeaderBytes = 16;
constexpr const char* kHistoryRoot = "ArrayOfK4RHistroyVO";

void putU16(std::vector<std::uint8_t>& out, std::size_t at, std::uint16_t v) {
    out[at] = static_cast<std::uint8_t>(v);
    out[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

void putU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::uint32_t getU32(std::span<const std::uint8_t> in, std::size_t at) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(in[at + i]) << (8 * i);
    return v;
}

std::uint16_t getU16(std::span<const std::uint8_t> in, std::size_t at) {
    return static_cast<std::uint16_t>(in[at] | (in[at + 1] << 8));
}

// The document as text, every carriage return as a character reference: an XML reader turns a bare one
// into a line feed. pugixml writes one bare only inside a text, never in its own layout.
struct CarriageReturnEscaper : pugi::xml_writer {
    std::string text;
    void write(const void* data, std::size_t size) override {
        std::string_view rest(static_cast<const char*>(data), size);
        for (std::size_t cr = rest.find('\r'); cr != std::string_view::npos; cr = rest.find('\r')) {
            text.append(rest.substr(0, cr)).append("&#13;");
            rest.remove_prefix(cr + 1);
        }
        text.append(rest);
    }
};

std::uint32_t crcOf(const std::uint8_t* data, std::size_t size) {
    return static_cast<std::uint32_t>(crc32(0L, data, static_cast<uInt>(size)));
}

// The whole slot file of a career; none, with the reason, for one beyond RecordLimits.
std::optional<std::vector<std::uint8_t>> slotFile(const K4RGlobalStatusVO& record, std::string& refusal) {
    std::vector<std::uint8_t> out(kHeaderBytes, 0);
    out.reserve(8192);
    BinaryRecordWriter writer(out);
    if (!writer.writeBody(record)) {
        refusal = writer.refusal() + ", more than a slot may hold";
        return std::nullopt;
    }
    if (out.size() > RecordLimits::MAX_SLOT_BYTES) {
        refusal = std::to_string(out.size()) + " bytes, more than the " +
                  std::to_string(RecordLimits::MAX_SLOT_BYTES) + " a slot may hold";
        return std::nullopt;
    }
    const std::size_t body = out.size() - kHeaderBytes;
    std::copy(std::begin(kMagic), std::end(kMagic), out.begin());
    putU16(out, 4, SeralizeUtil::FORMAT_VERSION);
    putU16(out, 6, SeralizeUtil::TYPE_CAREER);
    putU32(out, 8, static_cast<std::uint32_t>(body));
    putU32(out, 12, crcOf(out.data() + kHeaderBytes, body));
    return out;
}

// The history as XML; none, with the reason, for one the text cannot carry.
std::optional<std::string> historyText(const std::vector<K4RHistroyVO>& history, std::string& refusal) {
    pugi::xml_document doc;
    pugi::xml_node decl = doc.append_child(pugi::node_declaration);
    decl.append_attribute("version") = "1.0";
    decl.append_attribute("encoding") = "utf-8";
    pugi::xml_node root = doc.append_child(kHistoryRoot);
    for (const K4RHistroyVO& season : history) {
        XmlRecordWriter writer(root.append_child(K4RHistroyVO::xmlName));
        K4RHistroyVO::fields(writer, season);
        if (!writer.ok()) {
            refusal = writer.refusal();
            return std::nullopt;
        }
    }
    CarriageReturnEscaper out;
    doc.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    if (out.text.size() > RecordLimits::MAX_HISTORY_BYTES) {
        refusal = std::to_string(out.text.size()) + " bytes, more than the " +
                  std::to_string(RecordLimits::MAX_HISTORY_BYTES) + " it may hold";
        return std::nullopt;
    }
    return std::move(out.text);
}

}  // namespace

std::vector<std::uint8_t> SeralizeUtil::SerializeObject(const K4RGlobalStatusVO& record) {
    std::string refusal;
    std::optional<std::vector<std::uint8_t>> out = slotFile(record, refusal);
    if (!out) {
        engine::Log::error("career record not saved: " + refusal);
        return {};
    }
    return std::move(*out);
}

template <>
std::optional<K4RGlobalStatusVO> SeralizeUtil::DeserializeObject<K4RGlobalStatusVO>(
    std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes || bytes.size() > MAX_SLOT_BYTES) return std::nullopt;
    if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) return std::nullopt;
    const std::uint16_t version = getU16(bytes, 4);
    if (version == 0 || version > FORMAT_VERSION || getU16(bytes, 6) != TYPE_CAREER) return std::nullopt;
    const std::uint32_t body = getU32(bytes, 8);
    if (body != bytes.size() - kHeaderBytes) return std::nullopt;
    const std::uint8_t* begin = bytes.data() + kHeaderBytes;
    if (crcOf(begin, body) != getU32(bytes, 12)) return std::nullopt;
    K4RGlobalStatusVO record;
    if (!BinaryRecordReader(begin, begin + body).readBody(record)) return std::nullopt;
    // Fields the file leaves out are written in full by the next save: a file of many bare records
    // can read and yet never be saved again.
    std::string refusal;
    if (!slotFile(record, refusal)) return std::nullopt;
    return record;
}

std::string SeralizeUtil::SerializeObject(const std::vector<K4RHistroyVO>& history) {
    std::string refusal;
    std::optional<std::string> text = historyText(history, refusal);
    if (!text) {
        engine::Log::error("career history not saved: " + refusal);
        return {};
    }
    return std::move(*text);
}

template <>
std::optional<std::vector<K4RHistroyVO>> SeralizeUtil::DeserializeObject<std::vector<K4RHistroyVO>>(
    std::string_view text) {
    if (text.size() > MAX_HISTORY_BYTES) return std::nullopt;
    pugi::xml_document doc;
    // A text of spaces alone is a value here, and line ends stay as they are: a text an older build
    // wrote with a bare carriage return keeps it.
    const unsigned options = (pugi::parse_default & ~pugi::parse_eol) | pugi::parse_ws_pcdata_single;
    if (!doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return std::nullopt;
    pugi::xml_node root = doc.child(kHistoryRoot);
    if (!root) return std::nullopt;
    std::vector<K4RHistroyVO> history;
    for (pugi::xml_node season : root.children(K4RHistroyVO::xmlName)) {
        if (!XmlRecordReader::read(season, history.emplace_back())) return std::nullopt;
    }
    // As with a slot: elements left out are written in full, and the whole must still fit.
    std::string refusal;
    if (!historyText(history, refusal)) return std::nullopt;
    return history;
}
