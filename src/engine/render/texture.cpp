#include "engine/render/texture.h"

#include <png.h>
#include <webp/decode.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "engine/content/registry.h"
#include "engine/render/font.h"
#include "engine/render/gl.h"
#include "engine/render/gpu.h"
#include "engine/scene/log.h"

namespace {

/// Multiplies each texel's colour by its alpha, in place.
void Premultiply(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        for (int c = 0; c < 3; ++c) rgba[i + c] = uint8_t((rgba[i + c] * a + 127) / 255);
    }
}

std::vector<uint8_t> DecodeFile(const std::string& bytes, Vec2i size);

std::atomic<int> g_decodes{0};
int g_levelsOnGpu = 0;
int64_t g_rowsSent = 0;

/// The bytes of a picture of `size` texels with all its smaller levels.
size_t BytesWithLevels(Vec2i size) {
    size_t total = size_t(size.x) * size_t(size.y) * 4;
    for (Vec2i at = size; at.x > 1 || at.y > 1;) {
        at = glm::max(at / 2, Vec2i(1));
        total += size_t(at.x) * size_t(at.y) * 4;
    }
    return total;
}

/// Averages each two by two texels of premultiplied RGBA at `at` into one of the level below, which GL sizes by halving
/// and rounding down. An odd row or column at the edge is left out of the level below.
void Halve(const uint8_t* in, Vec2i at, uint8_t* level) {
    const Vec2i half = glm::max(at / 2, Vec2i(1));
    for (int y = 0; y < half.y; ++y) {
        const size_t row0 = size_t(std::min(2 * y, at.y - 1)) * at.x,
                     row1 = size_t(std::min(2 * y + 1, at.y - 1)) * at.x;
        for (int x = 0; x < half.x; ++x) {
            const size_t x0 = size_t(std::min(2 * x, at.x - 1)), x1 = size_t(std::min(2 * x + 1, at.x - 1));
            uint8_t* out = &level[(size_t(y) * half.x + x) * 4];
            for (size_t c = 0; c < 4; ++c) {
                const unsigned sum = in[(row0 + x0) * 4 + c] + in[(row0 + x1) * 4 + c] + in[(row1 + x0) * 4 + c] +
                                     in[(row1 + x1) * 4 + c];
                out[c] = uint8_t((sum + 2) / 4);
            }
        }
    }
}

/// Adds to a premultiplied picture's texels its smaller levels, each half the one before, down to a texel, in the same
/// buffer, so that they go back to the system with it.
void AddSmallerLevels(std::vector<uint8_t>& rgba, Vec2i size) {
    if (rgba.size() != size_t(size.x) * size_t(size.y) * 4) return;
    rgba.resize(BytesWithLevels(size));
    size_t from = 0, to = size_t(size.x) * size_t(size.y) * 4;
    for (Vec2i at = size; at.x > 1 || at.y > 1;) {
        const Vec2i half = glm::max(at / 2, Vec2i(1));
        Halve(&rgba[from], at, &rgba[to]);
        from = to;
        to += size_t(half.x) * size_t(half.y) * 4;
        at = half;
    }
}

/// Replaces a premultiplied picture by the level `count` halvings below it.
void LeaveOutLevels(std::vector<uint8_t>& rgba, Vec2i& size, int count) {
    for (int i = 0; i < count && (size.x > 1 || size.y > 1); ++i) {
        const Vec2i half = glm::max(size / 2, Vec2i(1));
        std::vector<uint8_t> level(size_t(half.x) * size_t(half.y) * 4);
        Halve(rgba.data(), size, level.data());
        rgba = std::move(level);
        size = half;
    }
}

bool g_lockstep = true;
/// What is left of this frame's share of uploads, in bytes.
size_t g_uploadShare = 0;
bool g_uploadedThisFrame = false, g_wholeFrame = false;
/// Enough for a few pictures of the size the game's are, so that a menu that pops in a dozen buttons at once spreads
/// their uploads over a few frames and none of those frames waits long for the rasteriser.
constexpr size_t kUploadBytesPerFrame = 3 << 20;
/// Up to this, a picture's smaller levels take a frame a fraction of a millisecond, less than waiting a frame for the
/// loader to make them would be worth: an icon popping in shows with its button.
constexpr size_t kLevelsHereBytes = 256 << 10;

}  // namespace

/// A picture file on its way to premultiplied pixels.
struct Texture::Decoding {
    std::shared_ptr<const std::string> bytes;
    Vec2i size{0};
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    std::vector<uint8_t> pixels;
    Texture::Shown shown;
    /// A draw is waiting for it, so it goes before pictures that are only expected to show.
    std::atomic<bool> wanted = false;
    /// Its pixels have gone up, or its texture let them go.
    std::atomic<bool> taken = false;
    /// Its smaller levels are to follow its pixels: a draw past its scene's first frame shows it small.
    bool withLevels = false;
    /// Its file gave the whole picture, which `shown` speaks of; a second turn then only makes the levels.
    bool whole = false;

    size_t bytesDecoded() const { return size_t(size.x) * size_t(size.y) * 4; }

    void Run() {
        std::vector<uint8_t> work;
        bool decoded = false, levels = false;
        {
            const std::lock_guard lock(mutex);
            decoded = whole;
            levels = withLevels;
            if (decoded) work = std::move(pixels);
        }
        Texture::Shown where;
        if (!decoded) {
            work = DecodeFile(*bytes, size);
            Premultiply(work);
            if (work.size() == bytesDecoded()) where = Texture::ShownOf(work.data(), size);
        }
        const bool full = work.size() == bytesDecoded();
        if (levels && full) AddSmallerLevels(work, size);
        const std::lock_guard lock(mutex);
        pixels = std::move(work);
        if (!decoded) {
            shown = where;
            whole = full;
        }
        done = true;
        finished.notify_all();
    }
};

namespace {

/// The threads that decode picture files, oldest first. Pictures that are let go before their turn are passed over.
/// Pictures decoded ahead of their first draw wait in memory until they go up, so the loader stops working ahead
/// once they come to `kAheadBytes`; a picture that a draw is waiting for is always decoded at once.
class PictureLoader {
public:
    /// A scene's first frame waits for its pictures, so a few decode side by side.
    static constexpr int kThreads = 3;
    /// A few of the game's larger pictures.
    static constexpr size_t kAheadBytes = 6 << 20;

    static PictureLoader& Get() {
        static PictureLoader loader;
        return loader;
    }

    /// `first` for a picture that a draw waits for.
    void Add(const std::shared_ptr<Texture::Decoding>& decoding, bool first = false) {
        {
            const std::lock_guard lock(m_mutex);
            if (m_threads.empty()) {
                for (int i = 0; i < kThreads; ++i) m_threads.emplace_back([this] { Work(); });
            }
            if (first) {
                m_queue.push_front(decoding);
            } else {
                m_queue.push_back(decoding);
            }
            ++m_asked;
        }
        m_wake.notify_one();
    }

    /// While held, the loader starts no decoding.
    void Hold(bool hold) {
        {
            const std::lock_guard lock(m_mutex);
            m_held = hold;
        }
        m_wake.notify_all();
    }

    /// Something changed that may let a waiting thread start: a draw wants a picture, or pixels went up.
    void Wake() {
        { const std::lock_guard lock(m_mutex); }
        m_wake.notify_all();
    }

    void WaitForAll() {
        std::unique_lock lock(m_mutex);
        ++m_everything;
        m_wake.notify_all();
        m_idle.wait(lock, [&] { return m_done == m_asked; });
        --m_everything;
    }

    void WaitUntilSettled() {
        std::unique_lock lock(m_mutex);
        m_idle.wait(lock, [&] { return m_busy == 0 && Next() == m_queue.end(); });
    }

    ~PictureLoader() {
        {
            const std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_wake.notify_all();
        for (auto& thread : m_threads) thread.join();
    }

private:
    /// Bytes decoded or being decoded that have not gone up yet. With the lock held.
    size_t AheadBytes() {
        std::erase_if(m_waiting, [](const std::weak_ptr<Texture::Decoding>& held) {
            const auto decoding = held.lock();
            return !decoding || decoding->taken;
        });
        size_t bytes = m_decodingBytes;
        for (const auto& held : m_waiting) {
            if (const auto decoding = held.lock()) bytes += decoding->bytesDecoded();
        }
        return bytes;
    }

    /// Where the next picture to decode waits in the queue, or its end while the loader is far enough ahead. With
    /// the lock held.
    std::deque<std::weak_ptr<Texture::Decoding>>::iterator Next() {
        // Pictures let go before their turn are done with.
        while (!m_queue.empty() && m_queue.front().expired()) {
            m_queue.pop_front();
            ++m_done;
        }
        if (m_held) return m_queue.end();
        if (m_queue.empty() || m_everything > 0 || AheadBytes() < kAheadBytes) return m_queue.begin();
        return std::ranges::find_if(m_queue, [](const std::weak_ptr<Texture::Decoding>& queued) {
            const auto decoding = queued.lock();
            return decoding && decoding->wanted;
        });
    }

    std::shared_ptr<Texture::Decoding> Pick() {
        for (auto next = Next(); next != m_queue.end(); next = Next()) {
            auto decoding = next->lock();
            m_queue.erase(next);
            if (decoding) return decoding;
            ++m_done;  // let go just now
        }
        return nullptr;
    }

    void Work() {
        while (true) {
            std::shared_ptr<Texture::Decoding> next;
            {
                std::unique_lock lock(m_mutex);
                // The timeout finds the room that a texture let go of without a word.
                while (!m_stopping && !(next = Pick())) {
                    m_idle.notify_all();
                    m_wake.wait_for(lock, std::chrono::milliseconds(50));
                }
                if (m_stopping) return;
                m_decodingBytes += next->bytesDecoded();
                ++m_busy;
            }
            next->Run();
            {
                const std::lock_guard lock(m_mutex);
                m_decodingBytes -= next->bytesDecoded();
                --m_busy;
                // A second turn, for the smaller levels, finds it listed already.
                if (!next->taken &&
                    std::ranges::none_of(m_waiting, [&](const auto& held) { return held.lock() == next; })) {
                    m_waiting.push_back(next);
                }
                ++m_done;
            }
            m_idle.notify_all();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake, m_idle;
    std::deque<std::weak_ptr<Texture::Decoding>> m_queue;
    /// Decoded, and not gone up yet.
    std::vector<std::weak_ptr<Texture::Decoding>> m_waiting;
    std::vector<std::thread> m_threads;
    size_t m_asked = 0, m_done = 0, m_decodingBytes = 0, m_busy = 0;
    /// Callers of `WaitForAll`, for whom the loader works ahead without a bound.
    int m_everything = 0;
    bool m_stopping = false, m_held = false;
};

std::shared_ptr<Texture::Decoding> StartDecoding(const std::shared_ptr<const std::string>& bytes, Vec2i size) {
    auto decoding = std::make_shared<Texture::Decoding>();
    decoding->bytes = bytes;
    decoding->size = size;
    PictureLoader::Get().Add(decoding);
    return decoding;
}

}  // namespace

void Texture::BeginFrame(bool whole) {
    g_uploadShare = kUploadBytesPerFrame;
    g_uploadedThisFrame = false;
    g_wholeFrame = whole;
}

void Texture::Prefetch() {
    if (m_encoded && m_dirty && !m_decoding) m_decoding = StartDecoding(m_encoded, {m_width, m_height});
}

void Texture::SetLockstep(bool lockstep) { g_lockstep = lockstep; }

void Texture::WaitForDecoding() { PictureLoader::Get().WaitForAll(); }

void Texture::WaitForLoader() { PictureLoader::Get().WaitUntilSettled(); }

void Texture::HoldDecoding(bool hold) { PictureLoader::Get().Hold(hold); }

int Texture::decodes() { return g_decodes.load(); }

int Texture::levelsMadeOnGpu() { return g_levelsOnGpu; }

int64_t Texture::rowsSent() { return g_rowsSent; }

namespace {
std::atomic<int> g_alive{0};
}  // namespace

int Texture::alive() { return g_alive.load(); }

Texture::Texture() { ++g_alive; }

Texture::~Texture() {
    --g_alive;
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
    if (wrap == m_wrap) return;
    m_wrap = wrap;
    m_wrapChanged = true;
    m_version = NextVersion();
}

unsigned Texture::NextVersion() {
    static std::atomic<unsigned> next{0};
    return ++next;
}

void Texture::Apply() { Changed(); }

void Texture::Changed() {
    m_dirty = true;
    m_dirtyRows = Vec2i(0);
    m_version = NextVersion();
}

void Texture::ApplyRows(int first, int count) {
    const int from = std::clamp(first, 0, m_height), to = std::clamp(first + count, from, m_height);
    if (from == to) return;
    // Rows add to rows; once the whole is to go, it all goes.
    const bool whole = m_dirty && m_dirtyRows.y <= m_dirtyRows.x;
    if (!whole) {
        m_dirtyRows = m_dirty ? Vec2i(std::min(m_dirtyRows.x, from), std::max(m_dirtyRows.y, to)) : Vec2i(from, to);
    }
    m_dirty = true;
    m_version = NextVersion();
}

bool Texture::ready() const { return m_uploadedWidth > 0 && !m_dirty && m_generation == Gpu::Generation(); }

const std::vector<uint8_t>& Texture::GetPixels() const {
    Restore();
    return m_pixels;
}

std::function<std::vector<uint8_t>()> Texture::PixelsReader() const {
    if (m_pixels.empty() && m_encoded) {
        return [bytes = m_encoded, size = Vec2i(m_width, m_height)] { return DecodeFile(*bytes, size); };
    }
    return [pixels = m_pixels] { return pixels; };
}

std::vector<uint8_t>& Texture::EditPixels() {
    Own();
    return m_pixels;
}

void Texture::Own() {
    Restore();
    if (!m_encoded) return;
    m_shownKnown = false;
    m_encoded.reset();
    m_decoding.reset();
    // What is on the GPU may be all there is of it so far.
    Changed();
}

void Texture::SetPixels(std::vector<uint8_t> rgba) {
    const size_t wanted = size_t(m_width) * m_height * (m_single ? 1 : 4);
    if (rgba.size() != wanted) {
        Log::Error("[Texture] {} bytes given for {}x{} texels; {} expected", rgba.size(), m_width, m_height, wanted);
        return;
    }
    m_encoded.reset();
    m_decoding.reset();
    m_shownKnown = false;
    m_pixels = std::move(rgba);
    Changed();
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

void Texture::NoteDrawnScale(float pixelsPerTexel) {
    if (!(pixelsPerTexel > 0)) return;
    if (pixelsPerTexel >= kKeepWhole) {
        m_drawnUnmeasured = true;
    } else {
        m_largestScale = std::max(m_largestScale, pixelsPerTexel);
    }
    if (m_smallestScale <= 0 || pixelsPerTexel < m_smallestScale) m_smallestScale = pixelsPerTexel;
    // Up without its largest levels, and now drawn where the GPU would sample them.
    if (m_uploadedWidth > 0 && m_uploadedWidth < m_width &&
        pixelsPerTexel * float(m_width) / float(m_uploadedWidth) > 1.0f) {
        m_growing = true;
    }
}

int Texture::LevelsUnseen() const {
    // Only what its scene's first frame shows at rest: a picture that pops in later is first drawn far smaller than it
    // grows to, and would go up twice.
    if (!g_wholeFrame || !m_encoded || m_single || m_drawnUnmeasured || !(m_largestScale > 0)) return 0;
    // A level is sampled only where a texel of the one above it covers less than a pixel; room is kept for a pulse or
    // a breath.
    constexpr int kMost = 2;
    constexpr float kRoomToGrow = 1.25f;
    int count = 0;
    while (count < kMost && m_largestScale * float(2 << count) * kRoomToGrow <= 1.0f) ++count;
    return count;
}

bool Texture::NeedsMipmaps() const { return NeedsMipmapsAt(m_uploadedWidth); }

int Texture::uploadedLevels() const {
    if (!m_mipmapped || m_uploadedWidth <= 0) return m_uploadedWidth > 0 ? 1 : 0;
    int levels = 1;
    for (int most = std::max(m_uploadedWidth, m_uploadedHeight); most > 1; most /= 2) ++levels;
    return levels;
}

int Texture::levelsLeftOut() const {
    int count = 0;
    while (m_uploadedWidth > 0 && count < 30 &&
           (std::max(m_width >> count, 1) > m_uploadedWidth || std::max(m_height >> count, 1) > m_uploadedHeight)) {
        ++count;
    }
    return count;
}

bool Texture::NeedsMipmapsAt(int uploadedWidth) const {
    if (m_single) return false;
    if (m_drawnUnmeasured || m_smallestScale <= 0 || uploadedWidth <= 0) return true;
    return m_smallestScale * float(m_width) / float(uploadedWidth) < 0.75f;
}

void Texture::MakeMipmaps() {
    // Drawn near its size or larger, one level is all it needs: a picture that changes every frame, such as a video,
    // then skips making its smaller levels each time.
    const bool had = m_mipmapped;
    m_mipmapped = NeedsMipmaps();
    if (m_mipmapped) {
        glGenerateMipmap(GL_TEXTURE_2D);
        ++g_levelsOnGpu;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (m_mipmapped != had) m_version = NextVersion();
}

unsigned Texture::Bind(bool now) {
    if (m_generation != Gpu::Generation()) {
        m_name = 0;
        m_uploadedWidth = m_uploadedHeight = 0;
        m_mipmapped = m_growing = false;
        m_dirty = m_wrapChanged = true;
        m_generation = Gpu::Generation();
    }
    if (m_growing && m_encoded) m_dirty = true;
    if (m_dirty) {
        if (m_encoded) {
            if (!UploadDecoded(now)) {
                if (!m_growing) return 0;
                // Drawn from the levels it has until the whole picture has been decoded.
                glBindTexture(GL_TEXTURE_2D, m_name);
                return m_name;
            }
        } else {
            if (!m_name) glGenTextures(1, &m_name);
            glBindTexture(GL_TEXTURE_2D, m_name);
            UploadOwn();
        }
        m_dirty = false;
        m_version = NextVersion();
    } else {
        glBindTexture(GL_TEXTURE_2D, m_name);
        if (!m_mipmapped && m_uploadedWidth > 0 && NeedsMipmaps()) MakeMipmaps();
    }
    if (m_wrapChanged) {
        m_wrapChanged = false;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        const GLint wrap = m_wrap == Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    }
    return m_name;
}

bool Texture::UploadDecoded(bool now) {
    // Gone to an earlier context, or let go: the loader decodes the file once more.
    if (!m_decoding) m_decoding = StartDecoding(m_encoded, {m_width, m_height});
    std::vector<uint8_t> pixels;
    {
        std::unique_lock lock(m_decoding->mutex);
        now = now || g_lockstep || g_wholeFrame;
        // Past a scene's first frame a draw does not stop for the smaller levels that a large picture needs: the
        // loader makes them as it decodes the picture, or in a turn of their own once it has, and the picture goes up
        // a frame later.
        const bool levelsThere = m_decoding->done && m_decoding->pixels.size() == BytesWithLevels({m_width, m_height});
        const bool levelsAhead =
            !now && m_decoding->bytesDecoded() > kLevelsHereBytes && NeedsMipmapsAt(m_width) && !levelsThere;
        if (levelsAhead) m_decoding->withLevels = true;
        if (levelsAhead && m_decoding->done && m_decoding->whole) {
            m_decoding->done = false;
            m_decoding->wanted = true;
            lock.unlock();
            PictureLoader::Get().Add(m_decoding, true);
            return false;
        }
        if (!m_decoding->done) {
            // A draw waits for it: it goes before pictures that are only expected to show.
            const bool first = !m_decoding->wanted.exchange(true);
            if (first) PictureLoader::Get().Wake();
            if (!now) return false;
            m_decoding->finished.wait(lock, [&] { return m_decoding->done; });
        }
        const size_t bytes = m_decoding->pixels.size();
        if (!now && g_uploadedThisFrame && bytes > g_uploadShare) return false;
        g_uploadShare -= std::min(g_uploadShare, bytes);
        g_uploadedThisFrame = true;
        pixels = std::move(m_decoding->pixels);
        m_decoding->taken = true;
        if (m_decoding->whole) {
            m_shown = m_decoding->shown;
            m_shownKnown = true;
        }
    }
    m_decoding.reset();
    PictureLoader::Get().Wake();
    Vec2i size{m_width, m_height};
    LeaveOutLevels(pixels, size, LevelsUnseen());
    // A name of its own each time, so that the storage below is made for it alone.
    if (m_name) glDeleteTextures(1, &m_name);
    glGenTextures(1, &m_name);
    glBindTexture(GL_TEXTURE_2D, m_name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    m_uploadedWidth = size.x;
    m_uploadedHeight = size.y;
    m_growing = false;
    const bool had = m_mipmapped;
    m_mipmapped = NeedsMipmaps();
    // Past a scene's first frame, which waits for all its pictures anyway, the smaller levels are made without the
    // GPU, whose own way waits for all that the frame drew so far: for a large picture on the loader's threads, once a
    // draw has said how small it shows (not ahead, where they would add a third to every picture waiting to go up),
    // and here for a small one or a draw that cannot wait. In the first frame, the GPU's way takes less memory.
    if (m_mipmapped && !g_wholeFrame) AddSmallerLevels(pixels, size);
    GLsizei levels = 1;
    for (Vec2i at = size; at.x > 1 || at.y > 1; at = glm::max(at / 2, Vec2i(1))) ++levels;
    if (m_mipmapped && pixels.size() == BytesWithLevels(size)) {
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        // The smaller levels follow the picture's own texels.
        size_t from = 0;
        Vec2i at = size;
        for (GLint level = 0; level < levels; ++level) {
            glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, at.x, at.y, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[from]);
            from += size_t(at.x) * size_t(at.y) * 4;
            at = glm::max(at / 2, Vec2i(1));
        }
    } else if (m_mipmapped) {
        // Storage for every level at once, and the pixels let go before the GPU makes the smaller ones: storage made
        // for the first level alone would be made again for them all while the pixels are still held.
        glTexStorage2D(GL_TEXTURE_2D, levels, GL_RGBA8, size.x, size.y);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        std::vector<uint8_t>().swap(pixels);
        glGenerateMipmap(GL_TEXTURE_2D);
        ++g_levelsOnGpu;
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, m_mipmapped ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    if (m_mipmapped != had) m_version = NextVersion();
    m_wrapChanged = true;
    return true;
}

void Texture::UploadOwn() {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const bool same = m_uploadedWidth == m_width && m_uploadedHeight == m_height;
    // What is up already and unchanged stays: only the rows that changed go.
    const Vec2i rows = same && m_dirtyRows.y > m_dirtyRows.x ? m_dirtyRows : Vec2i(0, m_height);
    m_dirtyRows = Vec2i(0);
    g_rowsSent += rows.y - rows.x;
    if (m_single) {
        if (same) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, m_width, rows.y - rows.x, GL_RED, GL_UNSIGNED_BYTE,
                            m_pixels.data() + size_t(rows.x) * size_t(m_width));
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, m_width, m_height, 0, GL_RED, GL_UNSIGNED_BYTE, m_pixels.data());
        }
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    } else {
        // Premultiplied on the way up, so that filtering never bleeds the colour of clear texels into edges. An
        // opaque picture, such as a video's, is the same premultiplied and goes up as it is.
        const size_t rowBytes = size_t(m_width) * 4, start = size_t(rows.x) * rowBytes;
        std::vector<uint8_t> premultiplied;
        if (!m_opaque) {
            premultiplied.assign(m_pixels.begin() + ptrdiff_t(start),
                                 m_pixels.begin() + ptrdiff_t(size_t(rows.y) * rowBytes));
            Premultiply(premultiplied);
        }
        const uint8_t* texels = m_opaque ? m_pixels.data() + start : premultiplied.data();
        // A picture that changes in place, such as a video's, keeps its storage.
        if (same) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.x, m_width, rows.y - rows.x, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        } else {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, m_width, m_height, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
        }
        m_uploadedWidth = m_width;
        m_uploadedHeight = m_height;
        MakeMipmaps();
    }
    m_uploadedWidth = m_width;
    m_uploadedHeight = m_height;
    if (!same) m_wrapChanged = true;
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
    // Only the size is read here: a scene holds many pictures that it never shows, and those are never decoded.
    const Vec2i size = Measure(bytes);
    auto texture = std::make_shared<Texture>();
    texture->m_width = size.x;
    texture->m_height = size.y;
    texture->m_encoded = std::make_shared<const std::string>(bytes);
    return texture;
}

Texture::Shown Texture::ShownOf(const uint8_t* rgba, Vec2i size) {
    Shown shown;
    for (int y = 0; y < size.y; ++y) {
        const uint8_t* row = rgba + size_t(y) * size_t(size.x) * 4;
        int first = 0, last = size.x - 1;
        while (first < size.x && row[size_t(first) * 4 + 3] == 0) ++first;
        if (first == size.x) continue;
        while (row[size_t(last) * 4 + 3] == 0) --last;
        // The texels from `first` to `last` of this row, whole: x from first to last + 1, y from y to y + 1.
        const float left = float(first), right = float(last + 1), bottom = float(y), top = float(y + 1);
        if (shown.empty) {
            shown = {{left, bottom}, {right, top}, left + bottom, right + top, left - top, right - bottom, false};
            continue;
        }
        shown.min = glm::min(shown.min, Vec2(left, bottom));
        shown.max = glm::max(shown.max, Vec2(right, top));
        shown.leastSum = std::min(shown.leastSum, left + bottom);
        shown.mostSum = std::max(shown.mostSum, right + top);
        shown.leastDifference = std::min(shown.leastDifference, left - top);
        shown.mostDifference = std::max(shown.mostDifference, right - bottom);
    }
    return shown;
}

const Texture::Shown* Texture::shown() const {
    // Decoded ahead of its first draw: known before it goes up, on the clock. In lockstep only from the frame it goes
    // up in, as when the loader finishes must not change what a frame draws.
    if (!m_shownKnown && m_encoded && m_decoding && !g_lockstep) {
        const std::lock_guard lock(m_decoding->mutex);
        if (m_decoding->done && m_decoding->whole) {
            m_shown = m_decoding->shown;
            m_shownKnown = true;
        }
    }
    return m_shownKnown ? &m_shown : nullptr;
}

void Texture::Restore() const {
    if (!m_pixels.empty() || !m_encoded) return;
    m_pixels = DecodeFile(*m_encoded, {m_width, m_height});
}

namespace {

std::vector<uint8_t> DecodeFile(const std::string& bytes, Vec2i size) {
    ++g_decodes;
    std::vector<uint8_t> pixels;
    try {
        pixels = Decode(bytes).pixels;
    } catch (const std::runtime_error& error) {
        Log::Error("{}", error.what());
    }
    if (pixels.size() != size_t(size.x) * size.y * 4) pixels.assign(size_t(size.x) * size.y * 4, 0);
    return pixels;
}

}  // namespace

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
