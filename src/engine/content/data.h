#pragma once

#include <string>
#include <string_view>
#include <vector>

/// A tree of authored values, each of which knows the file and line that it came from.
struct Data {
    enum class Kind : uint8_t { Null, Scalar, List, Map };

    Kind kind = Kind::Null;
    /// Its name in the map that holds it.
    std::string key;
    std::string text;
    /// A list's items, or a map's entries in the order written.
    std::vector<Data> items;
    const char* file = "";
    int line = 0;

    static Data Scalar(std::string text);
    /// Throws `std::runtime_error`, with file and line, when the text is not YAML or repeats a key.
    static Data ParseYaml(const std::string& yaml, const std::string& file);
    /// Throws `std::runtime_error` when the bytes are damaged.
    static Data Decode(std::string_view bytes);
    std::string Encode() const;

    bool isNull() const { return kind == Kind::Null; }
    bool isScalar() const { return kind == Kind::Scalar; }
    bool isList() const { return kind == Kind::List; }
    bool isMap() const { return kind == Kind::Map; }

    /// A map's entry, or null.
    const Data* Find(std::string_view name) const;
    Data* Find(std::string_view name);
    /// A map's entry, or an empty value.
    const Data& operator[](std::string_view name) const;
    /// "file:line".
    std::string Where() const;
};
