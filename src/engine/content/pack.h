#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// The one file that holds all baked content, and its catalogue. It may be read from any thread.
class Pack {
public:
    /// One thing to pack.
    struct Item {
        std::string address, kind, bytes;
        /// The addresses that are loaded with it.
        std::vector<std::string> needs;
    };
    struct Entry {
        std::string address, kind;
        std::vector<std::string> needs;
        uint64_t offset = 0, size = 0, checksum = 0;
    };

    /// The file appears whole or not at all.
    static void Write(const std::filesystem::path& file, const std::vector<Item>& items);

    /// Throws `std::runtime_error` when the file is missing or damaged.
    explicit Pack(const std::filesystem::path& file);
    Pack(const Pack&) = delete;
    ~Pack();

    /// Follows aliases. Null when there is no such address.
    const Entry* Find(const std::string& address) const;
    /// The addresses under a folder, in order. The folder may be an alias.
    std::vector<std::string> Under(const std::string& folder) const;
    const std::map<std::string, Entry>& entries() const { return m_entries; }
    /// Throws `std::runtime_error` when the bytes are damaged.
    std::string Read(const Entry& entry) const;

private:
    std::string ReadAt(uint64_t offset, uint64_t size) const;
    void ReadCatalogue();
    std::string Unalias(const std::string& address) const;

    int m_descriptor = -1;
    std::map<std::string, Entry> m_entries;
    std::vector<std::pair<std::string, std::string>> m_aliases;
};

/// A quick 64-bit digest, for noticing change and damage.
uint64_t Digest(std::string_view bytes, uint64_t seed = 0);
