/*
 * Writes packs and reads them back. Write streams the items' bytes into a temporary file while it
 * builds the catalogue in memory, then appends catalogue and trailer and renames the result over
 * the target. The constructor goes the other way, from trailer to catalogue, and fills an address
 * map and an alias list that stay unchanged afterwards. Find and Under resolve addresses against
 * those two, and Read fetches an entry's bytes by position and compares their digest.
 */
#include "engine/content/pack.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <stdexcept>

// The file: a header, every item's bytes, the catalogue, and a trailer that says where the catalogue is.
namespace {

constexpr std::string_view kHeader = "TALLYPK1";
constexpr std::string_view kTrailerMark = "TALLYEND";
// Three words (catalogue offset, size and digest) and the mark, 32 bytes in all.
constexpr uint64_t kTrailerSize = 8 * 3 + kTrailerMark.size();
/// An item of this kind makes its address another name for the address that its bytes hold.
constexpr std::string_view kAliasKind = "alias";

// Lowest byte first whatever the machine, so 258 is stored as 2, 1 and six zeros.
void PutWord(std::string& out, uint64_t value) {
    for (int i = 0; i < 8; ++i) out += char(value >> (8 * i) & 0xff);
}

uint64_t GetWord(std::string_view bytes, size_t at) {
    uint64_t value = 0;
    // Without the cast to uint8_t, a byte above 127 could be sign-extended and spill ones into the
    // higher bytes.
    for (int i = 0; i < 8; ++i) value |= uint64_t(uint8_t(bytes[at + i])) << (8 * i);
    return value;
}

void PutText(std::string& out, std::string_view text) {
    PutWord(out, text.size());
    out += text;
}

// Reads the catalogue front to back and throws rather than step past its end. It only refers to
// the bytes and the file name, so both must outlive it.
class Cursor {
public:
    Cursor(std::string_view bytes, const std::string& file) : m_bytes(bytes), m_file(file) {}

    uint64_t Word() {
        Need(8);
        const uint64_t value = GetWord(m_bytes, m_at);
        m_at += 8;
        return value;
    }
    std::string Text() {
        const uint64_t size = Word();
        Need(size);
        std::string text(m_bytes.substr(m_at, size));
        m_at += size;
        return text;
    }
    /// A count of things that take at least `each` bytes apiece.
    uint64_t Count(uint64_t each) {
        const uint64_t count = Word();
        // Dividing what is left avoids the overflow that count * each could give, and bounds the
        // caller's loop by the size of the data.
        if (count > (m_bytes.size() - m_at) / each) Fail();
        return count;
    }
    bool finished() const { return m_at == m_bytes.size(); }
    [[noreturn]] void Fail() const {
        throw std::runtime_error("[Pack] " + m_file + " is damaged: its catalogue is torn");
    }

private:
    void Need(uint64_t size) const {
        // m_at never passes the end, so this subtraction cannot wrap, whereas m_at + size could.
        if (size > m_bytes.size() - m_at) Fail();
    }

    std::string_view m_bytes;
    const std::string& m_file;
    size_t m_at = 0;
};

}  // namespace

// Mixes eight bytes at a time, then the rest padded with zeros. The length goes into the starting
// value, so that text with and without trailing zero bytes starts differently. Packs store these
// digests, so changing the arithmetic makes existing packs fail their checksums.
uint64_t Digest(std::string_view bytes, uint64_t seed) {
    constexpr uint64_t kMultiplier = 0x9e3779b97f4a7c15ull;
    uint64_t hash = seed ^ (bytes.size() * kMultiplier);
    const auto mix = [&](uint64_t word) {
        hash ^= word * 0xbf58476d1ce4e5b9ull;
        hash = (hash << 27 | hash >> 37) * kMultiplier + 0x94d049bb133111ebull;
    };
    size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) mix(GetWord(bytes, at));
    uint64_t tail = 0;
    for (size_t i = 0; at + i < bytes.size(); ++i) tail |= uint64_t(uint8_t(bytes[at + i])) << (8 * i);
    mix(tail);
    hash ^= hash >> 31;
    hash *= 0xd6e8feb86659fd93ull;
    return hash ^ hash >> 32;
}

void Pack::Write(const std::filesystem::path& file, const std::vector<Item>& items) {
    std::string catalogue;
    std::vector<const Item*> entries, aliases;
    // Aliases are split off because they take no space among the item bytes: their target goes
    // straight into the catalogue's second part.
    for (const Item& item : items) (item.kind == kAliasKind ? aliases : entries).push_back(&item);

    // The process id keeps two writers apart, and staying in the target's folder lets the rename
    // replace the file in one step.
    const auto temporary = file.string() + ".part" + std::to_string(getpid());
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("[Pack] cannot write " + temporary + ": " + std::strerror(errno));
        out.write(kHeader.data(), kHeader.size());
        // Counts from the start of the file: the first item lies at 8, and if it has 100 bytes the
        // next lies at 108.
        uint64_t offset = kHeader.size();
        PutWord(catalogue, entries.size());
        for (const Item* item : entries) {
            out.write(item->bytes.data(), std::streamsize(item->bytes.size()));
            PutText(catalogue, item->address);
            PutText(catalogue, item->kind);
            PutWord(catalogue, item->needs.size());
            for (const auto& need : item->needs) PutText(catalogue, need);
            PutWord(catalogue, offset);
            PutWord(catalogue, item->bytes.size());
            PutWord(catalogue, Digest(item->bytes));
            offset += item->bytes.size();
        }
        PutWord(catalogue, aliases.size());
        for (const Item* alias : aliases) {
            PutText(catalogue, alias->address);
            PutText(catalogue, alias->bytes);
        }
        std::string trailer;
        PutWord(trailer, offset);
        PutWord(trailer, catalogue.size());
        PutWord(trailer, Digest(catalogue));
        trailer += kTrailerMark;
        out.write(catalogue.data(), std::streamsize(catalogue.size()));
        out.write(trailer.data(), std::streamsize(trailer.size()));
        out.flush();
        // A stream's failure sticks, so this one test after the flush covers each write above.
        if (!out) {
            out.close();
            std::filesystem::remove(temporary);
            throw std::runtime_error("[Pack] cannot write " + temporary + ": " + std::strerror(errno));
        }
    }
    // On disk before it takes the old pack's name, so that a crash leaves one or the other whole.
    if (const int descriptor = open(temporary.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
    std::error_code error;
    std::filesystem::rename(temporary, file, error);
    if (error) {
        std::filesystem::remove(temporary);
        throw std::runtime_error("[Pack] cannot replace " + file.string() + ": " + error.message());
    }
}

Pack::Pack(const std::filesystem::path& file) {
    m_descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (m_descriptor < 0) {
        throw std::runtime_error("[Pack] cannot open " + file.string() + ": " + std::strerror(errno));
    }
    try {
        ReadCatalogue();
    } catch (const std::runtime_error& error) {
        // The destructor does not run for an object whose constructor throws, so the descriptor is
        // closed here.
        close(m_descriptor);
        throw std::runtime_error(std::string(error.what()) + " (" + file.string() + ")");
    }
}

Pack::~Pack() {
    if (m_descriptor >= 0) close(m_descriptor);
}

void Pack::ReadCatalogue() {
    struct stat status {};
    if (fstat(m_descriptor, &status) != 0) throw std::runtime_error("[Pack] cannot read the file");
    const auto fileSize = uint64_t(status.st_size);
    const std::string damaged = "[Pack] the pack is damaged";
    // At least 40 bytes, which keeps the subtractions of the trailer size below from wrapping.
    if (fileSize < kHeader.size() + kTrailerSize) throw std::runtime_error(damaged + ": it is too short");
    if (ReadAt(0, kHeader.size()) != kHeader) throw std::runtime_error(damaged + ": it is not a pack");
    const std::string trailer = ReadAt(fileSize - kTrailerSize, kTrailerSize);
    if (trailer.substr(24) != kTrailerMark) throw std::runtime_error(damaged + ": its end is missing");
    const uint64_t offset = GetWord(trailer, 0), size = GetWord(trailer, 8), checksum = GetWord(trailer, 16);
    const uint64_t catalogueEnd = fileSize - kTrailerSize;
    // The catalogue must fill exactly the space between the items and the trailer. The offset is
    // compared first, so that the subtraction cannot wrap.
    if (offset < kHeader.size() || offset > catalogueEnd || size != catalogueEnd - offset) {
        throw std::runtime_error(damaged + ": its catalogue is out of place");
    }
    const std::string bytes = ReadAt(offset, size);
    if (Digest(bytes) != checksum) throw std::runtime_error(damaged + ": its catalogue fails its checksum");

    const std::string name = "the pack";
    Cursor in(bytes, name);
    // The smallest entry is six words: two text lengths, the number of needs, offset, size and
    // digest.
    const uint64_t count = in.Count(8 * 6);
    for (uint64_t i = 0; i < count; ++i) {
        Entry entry;
        entry.address = in.Text();
        entry.kind = in.Text();
        const uint64_t needs = in.Count(8);
        for (uint64_t n = 0; n < needs; ++n) entry.needs.push_back(in.Text());
        entry.offset = in.Word();
        entry.size = in.Word();
        entry.checksum = in.Word();
        // An entry's bytes must lie between the header and the catalogue; again the offset is
        // tested before it is subtracted.
        if (entry.offset < kHeader.size() || entry.offset > offset || entry.size > offset - entry.offset) in.Fail();
        // The key is copied before the entry is moved from. A repeated address keeps the later
        // entry.
        m_entries[entry.address] = std::move(entry);
    }
    // An alias takes at least the lengths of its two texts, 16 bytes.
    const uint64_t aliases = in.Count(16);
    for (uint64_t i = 0; i < aliases; ++i) {
        auto from = in.Text();
        auto to = in.Text();
        m_aliases.emplace_back(std::move(from), std::move(to));
    }
    if (!in.finished()) in.Fail();
}

// pread takes its own offset and leaves the shared file position alone, so threads can read
// through one descriptor at once. It may return less than asked, hence the loop.
std::string Pack::ReadAt(uint64_t offset, uint64_t size) const {
    std::string bytes(size, '\0');
    uint64_t done = 0;
    while (done < size) {
        const ssize_t got = pread(m_descriptor, bytes.data() + done, size - done, off_t(offset + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) throw std::runtime_error("[Pack] the pack is damaged: it ends early");
        done += uint64_t(got);
    }
    return bytes;
}

std::string Pack::Read(const Entry& entry) const {
    std::string bytes = ReadAt(entry.offset, entry.size);
    if (Digest(bytes) != entry.checksum) {
        throw std::runtime_error("[Pack] the pack is damaged: '" + entry.address + "' fails its checksum");
    }
    return bytes;
}

std::string Pack::Unalias(const std::string& address) const {
    std::string name = address;
    // Aliases may name aliases, but never more deeply than there are of them.
    for (size_t round = 0; round <= m_aliases.size() && !m_entries.contains(name); ++round) {
        bool changed = false;
        // The first alias that matches wins the round. With "a" standing for "b/c", "a/x" becomes
        // "b/c/x", while "ab" is left alone because no slash follows the match.
        for (const auto& [from, to] : m_aliases) {
            if (name == from) {
                name = to;
            } else if (name.size() > from.size() && name.starts_with(from) && name[from.size()] == '/') {
                name = to + name.substr(from.size());
            } else {
                continue;
            }
            changed = true;
            break;
        }
        if (!changed) break;
    }
    return name;
}

const Pack::Entry* Pack::Find(const std::string& address) const {
    // An exact entry goes before any alias of the same name, and spares the alias scan.
    auto found = m_entries.find(address);
    if (found == m_entries.end()) found = m_entries.find(Unalias(address));
    return found == m_entries.end() ? nullptr : &found->second;
}

std::vector<std::string> Pack::Under(const std::string& folder) const {
    std::string prefix = folder.empty() ? "" : Unalias(folder);
    // The slash keeps "art" from also matching "artist/x". An empty folder gives an empty prefix,
    // which matches every address.
    if (!prefix.empty() && !prefix.ends_with('/')) prefix += '/';
    std::vector<std::string> addresses;
    // The map is sorted, so addresses that share a prefix stand together and the walk can stop at
    // the first that does not fit.
    for (auto at = m_entries.lower_bound(prefix); at != m_entries.end() && at->first.starts_with(prefix); ++at) {
        addresses.push_back(at->first);
    }
    return addresses;
}
