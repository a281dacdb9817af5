/*
 * Turns YAML text into a tree of `Data`, and packs such a tree into bytes and back. While parsing,
 * yaml-cpp calls `Builder` with events; it keeps the lists and maps still open on a stack and puts
 * each finished node into the one around it, until the outermost becomes `root`. `EncodeInto` and
 * `DecodeFrom` walk the tree in the same order, a node before its items, and must change together,
 * since the bytes hold no field names.
 */
#include "engine/content/data.h"

#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <cstring>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>

namespace {

/// File names live for the whole run, so that every node can point at its own without copying it.
const char* Intern(std::string_view file) {
    static std::mutex mutex;
    // The set's elements never move and none is erased, so a pointer handed out stays good while
    // later names are added.
    static std::set<std::string, std::less<>> names;
    const std::lock_guard lock(mutex);
    auto found = names.find(file);
    if (found == names.end()) found = names.emplace(file).first;
    return found->c_str();
}

/// Builds the tree from the parser's events, refusing repeated keys, which the plain loader lets through.
class Builder final : public YAML::EventHandler {
public:
    explicit Builder(const char* file) : m_file(file) {}

    Data root;
    bool seenDocument = false;

    void OnDocumentStart(const YAML::Mark&) override {
        if (seenDocument) throw std::runtime_error(std::string(m_file) + ": only one document a file");
        seenDocument = true;
    }
    void OnDocumentEnd() override {}
    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override { Put(Node(Data::Kind::Null, mark), anchor); }
    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        // A list or map is recorded under its anchor only when it closes, so an alias inside its
        // own list, as in `&a [*a]`, is still unknown here and fails.
        const auto found = m_anchors.find(anchor);
        if (found == m_anchors.end()) Fail(mark, "unknown alias");
        // The copy keeps the line of the anchored original; only as a map's value does it take the
        // line of its new key.
        Data copy = found->second;
        copy.key.clear();
        Put(std::move(copy), 0);
    }
    void OnScalar(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The unnamed parameter is the tag. Without it `5` and `"5"` give the same node, and what
        // the text means is settled when a field reads it.
        Data node = Node(Data::Kind::Scalar, mark);
        node.text = value;
        Put(std::move(node), anchor);
    }
    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Open(Node(Data::Kind::List, mark), anchor);
    }
    void OnSequenceEnd() override { Close(); }
    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Open(Node(Data::Kind::Map, mark), anchor);
    }
    void OnMapEnd() override { Close(); }

private:
    struct Open_ {
        Data node;
        YAML::anchor_t anchor;
        /// In a map: the key read, waiting for its value.
        std::optional<Data> key;
    };

    Data Node(Data::Kind kind, const YAML::Mark& mark) const {
        Data node;
        node.kind = kind;
        node.file = m_file;
        // yaml-cpp counts lines from 0. With 1 added, 0 is left to mean that no position was set,
        // which `ParseYaml` relies on.
        node.line = mark.line + 1;
        return node;
    }
    [[noreturn]] void Fail(const YAML::Mark& mark, const std::string& why) const { Fail(mark.line + 1, why); }
    [[noreturn]] void Fail(int line, const std::string& why) const {
        throw std::runtime_error(std::string(m_file) + ":" + std::to_string(line) + ": " + why);
    }
    void Open(Data node, YAML::anchor_t anchor) { m_open.push_back({std::move(node), anchor, std::nullopt}); }
    void Close() {
        // The node leaves the stack before `Put` runs, so that `Put` takes the enclosing list or
        // map as the parent and not the node itself.
        Open_ done = std::move(m_open.back());
        m_open.pop_back();
        Put(std::move(done.node), done.anchor);
    }
    void Put(Data node, YAML::anchor_t anchor) {
        // An anchor of 0 means that there is none. The copy is taken before the node gets its key
        // below, so an alias brings the value alone.
        if (anchor) m_anchors[anchor] = node;
        if (m_open.empty()) {
            root = std::move(node);
            return;
        }
        Open_& parent = m_open.back();
        if (parent.node.isList()) {
            parent.node.items.push_back(std::move(node));
        } else if (!parent.key) {
            // In a map, nodes arrive by turns, and `parent.key` tells which is due. For `a: 1` the
            // first call stores `a`; the second gives that name to the node `1` and clears the key
            // for the next pair.
            if (!node.isScalar()) Fail(node.line, "a key must be plain text");
            for (const Data& entry : parent.node.items) {
                if (entry.key == node.text) {
                    Fail(node.line,
                         "'" + node.text + "' is repeated (first at line " + std::to_string(entry.line) + ")");
                }
            }
            parent.key = std::move(node);
        } else {
            node.key = parent.key->text;
            // An entry points at its key, where a reader looks for it.
            node.line = parent.key->line;
            parent.key.reset();
            parent.node.items.push_back(std::move(node));
        }
    }

    const char* m_file;
    std::vector<Open_> m_open;
    std::map<YAML::anchor_t, Data> m_anchors;
};

constexpr char kMagic = 'D';
// The root is at depth 0, so 201 levels pass and one more is refused. This bounds the recursion
// that damaged bytes could cause.
constexpr int kDeepest = 200;

// Writes seven bits a byte, lowest first, with the top bit set on all but the last. 300 becomes
// 0xAC 0x02: its low seven bits, 0x2C, with the top bit added, then 300 >> 7 = 2.
void PutNumber(std::string& out, uint64_t value) {
    while (value >= 0x80) {
        out += char((value & 0x7f) | 0x80);
        value >>= 7;
    }
    out += char(value);
}

void PutText(std::string& out, std::string_view text) {
    PutNumber(out, text.size());
    out += text;
}

class Reader {
public:
    explicit Reader(std::string_view bytes) : m_bytes(bytes) {}

    uint64_t Number() {
        uint64_t value = 0;
        // Ten bytes at most, with shifts from 0 to 63; a tenth that still has its top bit set is
        // damage.
        for (int shift = 0; shift < 64; shift += 7) {
            const auto byte = uint8_t(Byte());
            value |= uint64_t(byte & 0x7f) << shift;
            if (!(byte & 0x80)) return value;
        }
        Fail();
    }
    char Byte() {
        if (m_at >= m_bytes.size()) Fail();
        return m_bytes[m_at++];
    }
    std::string_view Text() {
        const uint64_t size = Number();
        // Comparing with what is left, instead of adding `size` to `m_at`, keeps a huge size from
        // wrapping round and passing the check.
        if (size > m_bytes.size() - m_at) Fail();
        const auto text = m_bytes.substr(m_at, size);
        m_at += size;
        return text;
    }
    size_t left() const { return m_bytes.size() - m_at; }
    [[noreturn]] static void Fail() { throw std::runtime_error("[Data] damaged bytes"); }

private:
    std::string_view m_bytes;
    size_t m_at = 0;
};

void EncodeInto(const Data& data, std::string& out, std::map<std::string_view, size_t>& files) {
    out += char(data.kind);
    PutText(out, data.key);
    PutText(out, data.text);
    // Each file's name is written once and then referred to by its number.
    const auto [file, added] = files.emplace(data.file, files.size());
    PutNumber(out, file->second);
    if (added) PutText(out, data.file);
    // A negative line would turn into a huge number, which `DecodeFrom` refuses, so it is written
    // as 0.
    PutNumber(out, uint64_t(std::max(data.line, 0)));
    PutNumber(out, data.items.size());
    for (const Data& item : data.items) EncodeInto(item, out, files);
}

Data DecodeFrom(Reader& in, std::vector<const char*>& files, int depth) {
    if (depth > kDeepest) Reader::Fail();
    Data data;
    const auto kind = uint8_t(in.Byte());
    if (kind > uint8_t(Data::Kind::Map)) Reader::Fail();
    data.kind = Data::Kind(kind);
    data.key = in.Text();
    data.text = in.Text();
    const uint64_t file = in.Number();
    // A number equal to the count of files known so far announces a new one, whose name follows.
    // With one file known, 0 refers to it, 1 brings a name and 2 is damage.
    if (file == files.size()) {
        files.push_back(Intern(in.Text()));
    } else if (file > files.size()) {
        Reader::Fail();
    }
    data.file = files[file];
    const uint64_t line = in.Number();
    if (line > uint64_t(INT32_MAX)) Reader::Fail();
    data.line = int(line);
    const uint64_t count = in.Number();
    // Every item takes at least a few bytes, so a count larger than what is left is damage.
    if (count > in.left()) Reader::Fail();
    if (count && data.kind != Data::Kind::List && data.kind != Data::Kind::Map) Reader::Fail();
    data.items.reserve(count);
    for (uint64_t i = 0; i < count; ++i) data.items.push_back(DecodeFrom(in, files, depth + 1));
    return data;
}

}  // namespace

Data Data::Scalar(std::string text) {
    Data data;
    data.kind = Kind::Scalar;
    data.text = std::move(text);
    return data;
}

Data Data::ParseYaml(const std::string& yaml, const std::string& file) {
    Builder builder(Intern(file));
    std::istringstream stream(yaml);
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        // `Builder` throws plain `std::runtime_error`, which passes this catch; its messages name
        // the file already.
        throw std::runtime_error(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
    if (builder.root.line == 0) builder.root.line = 1;
    builder.root.file = Intern(file);
    return std::move(builder.root);
}

std::string Data::Encode() const {
    std::string out(1, kMagic);
    std::map<std::string_view, size_t> files;
    EncodeInto(*this, out, files);
    return out;
}

Data Data::Decode(std::string_view bytes) {
    Reader in(bytes);
    if (in.Byte() != kMagic) Reader::Fail();
    std::vector<const char*> files;
    Data data = DecodeFrom(in, files, 0);
    if (in.left() != 0) Reader::Fail();
    return data;
}

const Data* Data::Find(std::string_view name) const {
    if (!isMap()) return nullptr;
    for (const Data& entry : items) {
        if (entry.key == name) return &entry;
    }
    return nullptr;
}

// `std::as_const` picks the const overload; without it this function would call itself without
// end.
Data* Data::Find(std::string_view name) { return const_cast<Data*>(std::as_const(*this).Find(name)); }

const Data& Data::operator[](std::string_view name) const {
    // Every miss shares this one value, so lookups can be chained, as in `data["a"]["b"]`. It has
    // no file or line, so a message has to point at some other node.
    static const Data empty;
    const Data* found = Find(name);
    return found ? *found : empty;
}

std::string Data::Where() const { return std::string(file) + ":" + std::to_string(line); }
