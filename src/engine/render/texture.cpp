#include "engine/render/texture.h"

#include <png.h>
#include <webp/decode.h>

#include <cstring>
#include <sstream>
#include <stdexcept>

#include "engine/content/registry.h"
#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"
#include "engine/scene/log.h"

Texture::~Texture() {
    if (m_name && m_generation == Gpu::Generation()) glDeleteTextures(1, &m_name);
}

Shared<Texture> Texture::Create(int width, int height) {
    auto texture = std::make_shared<Texture>();
    texture->m_width = std::max(width, 0);
    texture->m_height = std::max(height, 0);
    texture->m_pixels.assign(size_t(texture->m_width) * texture->m_height * 4, 0);
    return texture;
}

Shared<Texture> Texture::CreateSingleChannel(int width, int height) {
    auto texture = Create(0, 0);
    texture->m_width = std::max(width, 0);
    texture->m_height = std::max(height, 0);
    texture->m_single = true;
    texture->m_pixels.assign(size_t(texture->m_width) * texture->m_height, 0);
    return texture;
}

Shared<Texture> Texture::FromPixels(int width, int height, std::vector<uint8_t> rgba) {
    auto texture = Create(width, height);
    texture->SetPixels(std::move(rgba));
    return texture;
}

void Texture::SetWrap(Wrap wrap) {
    m_wrap = wrap;
    m_dirty = true;
}

const std::vector<uint8_t>& Texture::GetPixels() const {
    Restore();
    return m_pixels;
}

std::vector<uint8_t>& Texture::EditPixels() {
    Own();
    return m_pixels;
}

void Texture::Own() {
    Restore();
    m_encoded.clear();
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    m_encoded.clear();
    const size_t wanted = size_t(m_width) * m_height * (m_single ? 1 : 4);
    if (rgba.size() != wanted) {
        Log::Error("[Texture] {} bytes given for {}x{} texels; {} expected", rgba.size(), m_width, m_height, wanted);
        return;
    }
    m_pixels = std::move(rgba);
    m_dirty = true;
}

Color Texture::GetPixel(int x, int y) const {
    Restore();
    if (m_single || x < 0 || y < 0 || x >= m_width || y >= m_height) return Color{0, 0, 0, 0};
    const uint8_t* p = &m_pixels[(size_t(y) * m_width + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Texture::SetPixel(int x, int y, Color color) {
    Own();
    if (m_single || x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    uint8_t* p = &m_pixels[(size_t(y) * m_width + x) * 4];
    const float channels[] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < 4; ++i) p[i] = uint8_t(std::lround(Clamp01(channels[i]) * 255));
}

namespace {

/// Averages each two by two texels of premultiplied RGBA into one; an odd last row or column is taken as it is.
void Halve(std::vector<uint8_t>& rgba, int& width, int& height) {
    const int w = std::max(1, width / 2), h = std::max(1, height / 2);
    std::vector<uint8_t> half(size_t(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const int y0 = std::min(2 * y, height - 1), y1 = std::min(2 * y + 1, height - 1);
        for (int x = 0; x < w; ++x) {
            const int x0 = std::min(2 * x, width - 1), x1 = std::min(2 * x + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                const auto at = [&](int tx, int ty) { return unsigned(rgba[(size_t(ty) * width + tx) * 4 + c]); };
                half[(size_t(y) * w + x) * 4 + c] = uint8_t((at(x0, y0) + at(x1, y0) + at(x0, y1) + at(x1, y1) + 2) / 4);
            }
        }
    }
    rgba = std::move(half);
    width = w;
    height = h;
}

}  // namespace

void Texture::NoteDrawnScale(float pixelsPerTexel) {
    if (!(pixelsPerTexel > 0)) return;
    if (pixelsPerTexel >= kKeepWhole) m_drawnUnmeasured = true;
    if (m_smallestScale <= 0 || pixelsPerTexel < m_smallestScale) m_smallestScale = pixelsPerTexel;
    if (!(pixelsPerTexel > m_drawnScale)) return;
    m_drawnScale = pixelsPerTexel;
    // Up at a fraction, and now drawn larger than that fraction shows well: up again, whole, for good, so that a
    // picture that grows into view is decoded once more at most.
    if (m_halvings > 0 && m_drawnScale * float(1 << m_halvings) > 1.0f) {
        m_grown = true;
        m_dirty = true;
    }
}

bool Texture::NeedsMipmaps() const {
    if (m_single) return false;
    if (m_drawnUnmeasured || m_smallestScale <= 0 || m_uploadedWidth <= 0) return true;
    return m_smallestScale * float(m_width) / float(m_uploadedWidth) < 0.75f;
}

void Texture::MakeMipmaps() {
    // Drawn near its size or larger, one level is all it needs: a picture that changes every frame, such as a video,
    // then skips making its smaller levels each time.
    m_mipmapped = NeedsMipmaps();
    if (m_mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

int Texture::Halvings() const {
    if (m_encoded.empty() || m_single || m_grown || m_drawnScale <= 0) return 0;
    // With room to spare, so that a picture that pulses a little larger keeps the size it went up at.
    constexpr float kRoom = 1.25f;
    int halvings = 0;
    while (halvings < 2 && m_drawnScale * kRoom * float(2 << halvings) <= 1.0f && (m_width >> (halvings + 1)) >= 8 &&
           (m_height >> (halvings + 1)) >= 8) {
        ++halvings;
    }
    return halvings;
}

unsigned Texture::Bind() {
    if (m_generation != Gpu::Generation()) {
        m_name = 0;
        m_uploadedWidth = m_uploadedHeight = 0;
        m_dirty = true;
        m_generation = Gpu::Generation();
    }
    if (!m_name) glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    if (!m_dirty) {
        if (!m_mipmapped && m_uploadedWidth > 0 && NeedsMipmaps()) MakeMipmaps();
        return m_name;
    }
    m_dirty = false;
    Restore();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (m_single) {
        if (m_uploadedWidth == m_width && m_uploadedHeight == m_height) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, GL_RED, GL_UNSIGNED_BYTE, m_pixels.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_width, m_height, 0, GL_RED, GL_UNSIGNED_BYTE, m_pixels.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        m_uploadedWidth = m_width;
        m_uploadedHeight = m_height;
    } else {
        // Premultiplied on the way up, so that filtering never bleeds the colour of clear texels into edges. A
        // picture from a file is premultiplied where it lies, since its pixels are let go once it is up.
        // An opaque picture, such as a video's, is the same premultiplied and goes up as it is.
        std::vector<uint8_t> copy;
        if (m_encoded.empty() && !m_opaque) copy.resize(m_pixels.size());
        std::vector<uint8_t>& premultiplied = m_encoded.empty() && !m_opaque ? copy : m_pixels;
        for (size_t i = 0; !m_opaque && i + 3 < m_pixels.size(); i += 4) {
            const unsigned a = m_pixels[i + 3];
            for (int c = 0; c < 3; ++c) premultiplied[i + c] = uint8_t((m_pixels[i + c] * a + 127) / 255);
            premultiplied[i + 3] = uint8_t(a);
        }
        // Only ever drawn at half its size or less: its larger texels would never be seen.
        m_halvings = Halvings();
        int width = m_width, height = m_height;
        for (int i = 0; i < m_halvings; ++i) Halve(premultiplied, width, height);
        // A picture that changes in place, such as a video's, keeps its storage.
        if (m_uploadedWidth == width && m_uploadedHeight == height) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, premultiplied.data());
        }
        m_uploadedWidth = width;
        m_uploadedHeight = height;
        MakeMipmaps();
    }
    // A picture from a file lives on the GPU from now on; the file can make the pixels again.
    if (!m_encoded.empty()) std::vector<uint8_t>().swap(m_pixels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    const GLint wrap = m_wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return m_name;
}

Shared<Sprite> Sprite::Create(Shared<Texture> texture, Rect rect, Vec2 pivot, float pixelsPerUnit, Vec4 border) {
    auto sprite = std::make_shared<Sprite>();
    if (!texture) {
        Log::Error("[Sprite] made without a texture");
        texture = Texture::Create(1, 1);
    }
    const Rect whole{Vec2(0), texture->size()};
    sprite->m_rect = rect.Intersection(whole);
    if (sprite->m_rect.empty()) sprite->m_rect = whole;
    sprite->m_texture = std::move(texture);
    sprite->m_pivot = pivot;
    sprite->m_pixelsPerUnit = pixelsPerUnit > 0 ? pixelsPerUnit : 100;
    sprite->m_border = glm::max(border, Vec4(0));
    return sprite;
}

Rect Sprite::uv() const {
    const Vec2 size = glm::max(m_texture->size(), Vec2(1));
    return {m_rect.min / size, m_rect.max / size};
}

namespace {

struct Decoded {
    int width = 0, height = 0;
    std::vector<uint8_t> pixels;
};

Decoded DecodePng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw std::runtime_error(std::string("[Texture] not a PNG: ") + image.message);
    }
    image.format = PNG_FORMAT_RGBA;
    const int width = int(image.width), height = int(image.height);
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    // A negative stride writes the rows from the bottom up, as textures keep them.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -int(PNG_IMAGE_ROW_STRIDE(image)), nullptr)) {
        const std::string why = image.message;
        png_image_free(&image);
        throw std::runtime_error("[Texture] damaged PNG: " + why);
    }
    return {width, height, std::move(pixels)};
}

Decoded DecodeWebp(std::string_view bytes) {
    int width = 0, height = 0;
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    if (!WebPGetInfo(data, bytes.size(), &width, &height)) throw std::runtime_error("[Texture] not a WebP picture");
    std::vector<uint8_t> pixels(size_t(width) * height * 4);
    const int stride = width * 4;
    // Decoding into the last row with a negative stride flips it to bottom-up.
    if (!WebPDecodeRGBAInto(data, bytes.size(), pixels.data() + size_t(height - 1) * stride, pixels.size(), -stride)) {
        throw std::runtime_error("[Texture] damaged WebP picture");
    }
    return {width, height, std::move(pixels)};
}

/// A picture file's size in texels, from its header. Throws `std::runtime_error` when it is no picture.
Vec2i Measure(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP") {
        int width = 0, height = 0;
        if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &width, &height)) {
            throw std::runtime_error("[Texture] not a WebP picture");
        }
        return {width, height};
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) {
        throw std::runtime_error(std::string("[Texture] not a PNG: ") + image.message);
    }
    const Vec2i size{int(image.width), int(image.height)};
    png_image_free(&image);
    return size;
}

Decoded Decode(std::string_view bytes) {
    if (bytes.size() >= 12 && bytes.substr(0, 4) == "RIFF" && bytes.substr(8, 4) == "WEBP") return DecodeWebp(bytes);
    return DecodePng(bytes);
}

}  // namespace

Shared<Texture> Texture::FromImage(std::string_view bytes) {
    // Only the size is read now: the pixels are decoded when the picture is first drawn or read, so that a scene
    // holds in memory only what it shows.
    const Vec2i size = Measure(bytes);
    auto texture = std::make_shared<Texture>();
    texture->m_width = size.x;
    texture->m_height = size.y;
    texture->m_encoded = std::string(bytes);
    return texture;
}

void Texture::Restore() const {
    if (!m_pixels.empty() || m_encoded.empty()) return;
    try {
        m_pixels = Decode(m_encoded).pixels;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    if (m_pixels.size() != size_t(m_width) * m_height * 4) m_pixels.assign(size_t(m_width) * m_height * 4, 0);
}

Shared<Texture> DecodeImage(std::string_view bytes) { return Texture::FromImage(bytes); }

Shared<Sprite> DecodeSprite(std::string_view bytes) {
    const size_t end = bytes.find('\n');
    if (end == std::string::npos) throw std::runtime_error("[Sprite] no header line");
    std::istringstream header{std::string(bytes.substr(0, end))};
    std::string word;
    float ppu = 0;
    Vec2 pivot{0};
    Vec4 border{0};
    int repeat = 0;
    header >> word >> ppu >> pivot.x >> pivot.y >> border.x >> border.y >> border.z >> border.w >> repeat;
    if (!header || word != "sprite")
        throw std::runtime_error("[Sprite] bad header '" + std::string(bytes.substr(0, end)) + "'");
    auto texture = DecodeImage(bytes.substr(end + 1));
    if (repeat) texture->SetWrap(Texture::Wrap::Repeat);
    auto sprite = Sprite::Create(texture, {Vec2(0), texture->size()}, pivot, ppu, border);
    sprite->SetRepeat(repeat != 0);
    return sprite;
}

bool WritePng(const std::string& path, int width, int height, const std::vector<uint8_t>& rgbaTopDown) {
    if (width <= 0 || height <= 0 || rgbaTopDown.size() < size_t(width) * height * 4) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    const bool written = png_image_write_to_file(&image, path.c_str(), 0, rgbaTopDown.data(), width * 4, nullptr);
    if (!written) Log::Error("[Renderer] cannot write '{}': {}", path, image.message);
    return written;
}

std::string EncodePng(int width, int height, const std::vector<uint8_t>& rgbaTopDown) {
    if (width <= 0 || height <= 0 || rgbaTopDown.size() < size_t(width) * height * 4) return {};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    // Room for the largest file the picture could make, so that it is encoded once.
    std::string bytes(PNG_IMAGE_PNG_SIZE_MAX(image), '\0');
    png_alloc_size_t size = bytes.size();
    if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, rgbaTopDown.data(), width * 4, nullptr)) {
        Log::Error("[Renderer] cannot encode a picture: {}", image.message);
        return {};
    }
    bytes.resize(size);
    return bytes;
}

void RegisterRenderKinds() {
    Registry::AddKind("texture", [](std::string bytes) -> Shared<Asset> { return DecodeImage(bytes); });
    Registry::AddKind("webp", [](std::string bytes) -> Shared<Asset> { return DecodeImage(bytes); });
    Registry::AddKind("sprite", [](std::string bytes) -> Shared<Asset> { return DecodeSprite(bytes); });
    Registry::AddKind("font", [](std::string bytes) -> Shared<Asset> { return Font::FromBytes(std::move(bytes)); });
}
