#include "engine/render/gpu.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/render/gl.h"
#include "engine/render/mesh.h"
#include "engine/scene/log.h"

namespace Gpu {
namespace {

constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in vec4 a_outline;
layout(location = 4) in vec4 a_params;
uniform mat4 u_viewProjection;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_outline;
out vec4 v_params;
void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_outline = a_outline;
    v_params = a_params;
    gl_Position = u_viewProjection * vec4(a_position, 1.0);
}
)";

// Textures hold premultiplied alpha and so does the output; vertex colours arrive straight. Each variant is its own
// program, because a software rasteriser pays for both sides of a branch. Leaving out a texel whose alpha is 0 would
// change nothing that blending it does not, so only a run with a cutoff, or a mask's shape, discards.
constexpr const char* kSpriteFragment = R"(
precision highp float;
uniform sampler2D u_texture;
uniform float u_cutoff;
in vec2 v_uv;
in vec4 v_color;
in vec4 v_outline;
in vec4 v_params;
out vec4 o_color;

vec4 Premultiplied(vec4 c) { return vec4(c.rgb * c.a, c.a); }

// Half a step of noise breaks the bands that 8-bit gradients show across a wide sky. A gradient noise of the pixel's
// place, with no sine: a software rasteriser pays dearly for one in every pixel.
float Dither() {
    return (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
}

float AlphaAt(vec2 uv) {
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) return 0.0;
    return texture(u_texture, uv).a;
}

void main() {
#ifdef FIELD
    float distance = texture(u_texture, v_uv).r;
    float soft = max(fwidth(distance) * 0.75, v_params.w);
    float fill = smoothstep(0.5 - soft, 0.5 + soft, distance);
    float edge = 0.5 - v_params.y;
    float outer = smoothstep(edge - soft, edge + soft, distance);
    vec4 color = Premultiplied(v_color) * fill + Premultiplied(v_outline) * max(outer - fill, 0.0);
#else
#ifdef OUTLINE
    vec4 picture = vec4(0.0);
    if (v_uv.x >= 0.0 && v_uv.y >= 0.0 && v_uv.x <= 1.0 && v_uv.y <= 1.0) picture = texture(u_texture, v_uv);
    vec2 reach = v_params.y / vec2(textureSize(u_texture, 0));
    float around = 0.0;
    for (int i = 0; i < 16; ++i) {
        float angle = float(i) * 0.3926991;
        vec2 step = vec2(cos(angle), sin(angle)) * reach;
        around = max(around, max(AlphaAt(v_uv + step), AlphaAt(v_uv + step * 0.5)));
    }
    picture += Premultiplied(v_outline) * around * (1.0 - picture.a);
#else
    vec4 picture = texture(u_texture, v_uv);
#endif
#ifdef GREY
    float grey = dot(picture.rgb, vec3(0.299, 0.587, 0.114));
    picture.rgb = mix(picture.rgb, vec3(grey), v_params.z);
#endif
    vec4 color = picture * Premultiplied(v_color);
#ifdef CUTOFF
    if (color.a <= v_params.w) discard;
#endif
#endif
#ifdef CUTOFF
    if (color.a <= u_cutoff) discard;
#endif
#ifdef DITHER
    o_color = vec4(color.rgb + Dither() * color.a, color.a);
#else
    o_color = color;
#endif
}
)";

constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec4 i_model0;
layout(location = 3) in vec4 i_model1;
layout(location = 4) in vec4 i_model2;
layout(location = 5) in vec4 i_model3;
layout(location = 6) in vec4 i_color;
layout(location = 7) in vec4 i_params;
uniform mat4 u_viewProjection;
out vec3 v_world;
out vec3 v_normal;
out vec4 v_color;
out vec4 v_params;
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(model) * a_normal;
    v_color = i_color;
    v_params = i_params;
    gl_Position = u_viewProjection * world;
}
)";

constexpr const char* kMeshFragment = R"(
precision highp float;
uniform vec3 u_cameraPosition;
uniform vec3 u_towardsLight;
uniform vec3 u_sky;
uniform vec3 u_ground;
in vec3 v_world;
in vec3 v_normal;
in vec4 v_color;
in vec4 v_params;
out vec4 o_color;
void main() {
    vec3 base = v_color.rgb;
    if (v_params.x > 0.5) {
        o_color = vec4(base * v_color.a, v_color.a);
        return;
    }
    // A flattened object has no length to its normal; it faces the camera instead.
    float length2 = dot(v_normal, v_normal);
    vec3 toEye = normalize(u_cameraPosition - v_world);
    vec3 n = length2 > 1e-12 ? v_normal * inversesqrt(length2) : toEye;
    float wrap = max(dot(n, u_towardsLight) * 0.6 + 0.4, 0.0);
    vec3 ambient = mix(u_ground, u_sky, n.y * 0.5 + 0.5);
    vec3 lit = base * (ambient * 0.62 + wrap * 0.55);
    vec3 halfway = normalize(u_towardsLight + toEye);
    // Powers by multiplying, and the sprites' noise without a sine: a software rasteriser pays for every function.
    float h = max(dot(n, halfway), 0.0), h2 = h * h, h4 = h2 * h2, h8 = h4 * h4;
    float highlight = h8 * h8 * h8 * h4 * 0.28;
    float edge = 1.0 - max(dot(n, toEye), 0.0);
    float rim = edge * edge * edge * v_params.y;
    vec3 color = lit + vec3(highlight) + vec3(rim) + base * v_params.z;
#ifdef DITHER
    float dither = (fract(52.9829189 * fract(dot(gl_FragCoord.xy, vec2(0.06711056, 0.00583715)))) - 0.5) / 255.0;
    o_color = vec4((min(color, vec3(1.0)) + dither) * v_color.a, v_color.a);
#else
    o_color = vec4(min(color, vec3(1.0)) * v_color.a, v_color.a);
#endif
}
)";

// The still layers go back into a rectangle texel for texel, unblended: a copy drawn in the frame's own target. On a
// software rasteriser a blit from the still picture copies the memory itself in half a millisecond, but the frame as
// a whole then costs more: blitting every rectangle before anything else is drawn took the still menu from about 52 to
// 64 % of a core, and blitting each in its turn made the rasteriser finish and switch targets for each. Nor is this
// draw ever taken as a plain copy by the rasteriser's own fast path: with or without depth and stencil in the target,
// fetched or sampled, each texel is shaded, at about five times the cost of a flat fill.
constexpr const char* kCopyVertex = R"(
layout(location = 0) in vec2 a_position;
void main() { gl_Position = vec4(a_position, 0.0, 1.0); }
)";

constexpr const char* kCopyFragment = R"(
precision highp float;
uniform highp sampler2D u_texture;
out vec4 o_color;
void main() { o_color = texelFetch(u_texture, ivec2(gl_FragCoord.xy), 0); }
)";

struct SpriteProgram {
    GLuint program = 0;
    GLint viewProjection = -1, cutoff = -1;
};

/// The sprite programs, one for each mix of kind, dither, grey and cutoff.
constexpr int kSpritePrograms = 3 * 8;

int IndexOf(SpriteVariant variant) {
    return int(variant.kind) * 8 + int(variant.dither) * 4 + int(variant.grey) * 2 + int(variant.cutoff);
}

struct MeshProgram {
    GLuint program = 0;
    GLint viewProjection = -1, camera = -1, light = -1, sky = -1, ground = -1;
};

struct Programs {
    SpriteProgram sprites[kSpritePrograms];
    /// Without dither and with it.
    MeshProgram meshes[2];
    bool made = false;
    GLuint spriteArray = 0, spriteVertices = 0, spriteIndices = 0;
    GLuint meshArray = 0, instances = 0;
    GLuint copy = 0, copyArray = 0, copyVertices = 0;
    /// Reads a picture from one level that a draw chose, whichever its own filter.
    GLuint oneLevel = 0;
    /// Bytes each stream buffer can hold: it grows to the largest draw and stays, so that a draw refills it in place
    /// rather than have the driver free and allocate its store again, several times a frame.
    size_t spriteVertexBytes = 0, spriteIndexBytes = 0, instanceBytes = 0;
};

Programs g_programs;
unsigned g_generation = 0;
int g_drawCalls = 0, g_clears = 0;
int64_t g_meshTriangles = 0;

GLuint Compile(GLenum type, const char* source, const char* defines = "") {
    const GLuint shader = glCreateShader(type);
    const char* parts[] = {"#version 300 es\n", defines, source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        Log::Error("[Gpu] shader does not compile: {}", log);
    }
    return shader;
}

GLuint Link(const char* vertex, const char* fragment, const char* defines = "") {
    const GLuint program = glCreateProgram();
    const GLuint v = Compile(GL_VERTEX_SHADER, vertex), f = Compile(GL_FRAGMENT_SHADER, fragment, defines);
    glAttachShader(program, v);
    glAttachShader(program, f);
    glLinkProgram(program);
    glDeleteShader(v);
    glDeleteShader(f);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        Log::Error("[Gpu] program does not link: {}", log);
    }
    return program;
}

/// Puts `bytes` of `data` at the start of the buffer bound to `target`, which holds `capacity` bytes.
void Refill(GLenum target, size_t& capacity, const void* data, size_t bytes) {
    if (bytes > capacity) {
        capacity = bytes;
        glBufferData(target, GLsizeiptr(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(target, 0, GLsizeiptr(bytes), data);
}

Programs& Ready() {
    Programs& p = g_programs;
    if (p.made) return p;
    p.made = true;

    glGenVertexArrays(1, &p.spriteArray);
    glGenBuffers(1, &p.spriteVertices);
    glGenBuffers(1, &p.spriteIndices);
    glBindVertexArray(p.spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, p.spriteVertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, p.spriteIndices);
    const auto stride = GLsizei(sizeof(SpriteVertex));
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(SpriteVertex, color)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(SpriteVertex, outline)));
    glEnableVertexAttribArray(4);
    glVertexAttribPointer(4, 4, GL_FLOAT, GL_FALSE, stride, at(offsetof(SpriteVertex, params)));

    glGenVertexArrays(1, &p.meshArray);
    glGenBuffers(1, &p.instances);

    glGenSamplers(1, &p.oneLevel);
    glSamplerParameteri(p.oneLevel, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glSamplerParameteri(p.oneLevel, GL_TEXTURE_MAG_FILTER, GL_LINEAR);

    p.copy = Link(kCopyVertex, kCopyFragment);
    glUseProgram(p.copy);
    glUniform1i(glGetUniformLocation(p.copy, "u_texture"), 0);
    glGenVertexArrays(1, &p.copyArray);
    glGenBuffers(1, &p.copyVertices);
    glBindVertexArray(p.copyArray);
    glBindBuffer(GL_ARRAY_BUFFER, p.copyVertices);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vec2), nullptr);
    glBindVertexArray(0);
    return p;
}

const MeshProgram& MeshProgramFor(Programs& p, bool dither) {
    MeshProgram& mesh = p.meshes[int(dither)];
    if (mesh.program) return mesh;
    mesh.program = Link(kMeshVertex, kMeshFragment, dither ? "#define DITHER\n" : "");
    mesh.viewProjection = glGetUniformLocation(mesh.program, "u_viewProjection");
    mesh.camera = glGetUniformLocation(mesh.program, "u_cameraPosition");
    mesh.light = glGetUniformLocation(mesh.program, "u_towardsLight");
    mesh.sky = glGetUniformLocation(mesh.program, "u_sky");
    mesh.ground = glGetUniformLocation(mesh.program, "u_ground");
    return mesh;
}

/// The program for `variant`, made the first time it is asked for: most mixes are never drawn.
const SpriteProgram& SpriteProgramFor(Programs& p, SpriteVariant variant) {
    SpriteProgram& sprite = p.sprites[IndexOf(variant)];
    if (sprite.program) return sprite;
    const char* kinds[3] = {"", "#define OUTLINE\n", "#define FIELD\n"};
    std::string defines = kinds[int(variant.kind)];
    if (variant.dither) defines += "#define DITHER\n";
    if (variant.grey) defines += "#define GREY\n";
    if (variant.cutoff) defines += "#define CUTOFF\n";
    sprite.program = Link(kSpriteVertex, kSpriteFragment, defines.c_str());
    sprite.viewProjection = glGetUniformLocation(sprite.program, "u_viewProjection");
    sprite.cutoff = glGetUniformLocation(sprite.program, "u_cutoff");
    glUseProgram(sprite.program);
    glUniform1i(glGetUniformLocation(sprite.program, "u_texture"), 0);
    return sprite;
}

void ApplyStencil(StencilState stencil) {
    using Op = StencilState::Op;
    if (stencil.op == Op::None) {
        glDisable(GL_STENCIL_TEST);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        return;
    }
    glEnable(GL_STENCIL_TEST);
    glStencilMask(0xff);
    const bool writes = stencil.op == Op::Push || stencil.op == Op::Pop;
    glColorMask(!writes, !writes, !writes, !writes);
    switch (stencil.op) {
        case Op::Test:
            glStencilFunc(GL_EQUAL, stencil.ref, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case Op::TestNot:
            glStencilFunc(GL_NOTEQUAL, stencil.ref, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
            break;
        case Op::Push:
            // Only where the outer masks let through, so that nested masks intersect.
            glStencilFunc(GL_EQUAL, stencil.ref, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
            break;
        case Op::Pop:
            glStencilFunc(GL_EQUAL, stencil.ref, 0xff);
            glStencilOp(GL_KEEP, GL_KEEP, GL_DECR);
            break;
        default:
            break;
    }
}

}  // namespace

unsigned Generation() { return g_generation; }
void NewContext() {
    ++g_generation;
    g_programs = {};
}
void ReleaseContext() {
    // Names from the context that is going must not be deleted in whichever comes next.
    ++g_generation;
    g_programs = {};
}

int TakeDrawCalls() { return std::exchange(g_drawCalls, 0); }
int64_t TakeMeshTriangles() { return std::exchange(g_meshTriangles, 0); }
int TakeClears() { return std::exchange(g_clears, 0); }
void CountClear() { ++g_clears; }
void CountDraw() { ++g_drawCalls; }

namespace {

void Scissor(const Damage::Box& box) { glScissor(box.min.x, box.min.y, box.max.x - box.min.x, box.max.y - box.min.y); }

/// A stretch of a run of pictures' indices, and the box it can reach.
struct Stretch {
    uint32_t first = 0, count = 0;
    Damage::Box box;
};

/// Draws the indices in `stretches` (all of them when there are none), from one upload. With `within`, each stretch
/// goes into each of those rectangles that it reaches, clipped to it.
void IssueSprites(const Mat4& viewProjection, const std::vector<SpriteVertex>& vertices,
                  const std::vector<uint32_t>& indices, Texture& texture, StencilState stencil, SpriteVariant variant,
                  const std::vector<Stretch>& stretches = {}, const std::vector<Damage::Box>* within = nullptr) {
    Programs& p = Ready();
    const bool writes = stencil.op == StencilState::Op::Push || stencil.op == StencilState::Op::Pop;
    // A mask's shape is where its picture shows, not its whole quad.
    variant.cutoff = variant.cutoff || writes;
    const SpriteProgram& sprite = SpriteProgramFor(p, variant);
    glUseProgram(sprite.program);
    glUniformMatrix4fv(sprite.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform1f(sprite.cutoff, writes ? 0.05f : 0.0f);
    glActiveTexture(GL_TEXTURE0);
    // A picture that is not up yet is left out of this frame, but a mask's shape is never left out.
    if (!texture.Bind(writes)) return;
    // One level, the same for every pixel, spares the rasteriser finding it and reading and blending a second.
    const bool oneLevel = variant.level >= 0 && texture.uploadedLevels() > 1;
    if (oneLevel) {
        const auto level =
            float(std::clamp(int(variant.level) - texture.levelsLeftOut(), 0, texture.uploadedLevels() - 1));
        const GLint wrap = texture.wrap() == Texture::Wrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
        glSamplerParameteri(p.oneLevel, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(p.oneLevel, GL_TEXTURE_WRAP_T, wrap);
        glSamplerParameterf(p.oneLevel, GL_TEXTURE_MIN_LOD, level);
        glSamplerParameterf(p.oneLevel, GL_TEXTURE_MAX_LOD, level);
        glBindSampler(0, p.oneLevel);
    }
    ApplyStencil(stencil);
    glBindVertexArray(p.spriteArray);
    glBindBuffer(GL_ARRAY_BUFFER, p.spriteVertices);
    Refill(GL_ARRAY_BUFFER, p.spriteVertexBytes, vertices.data(), vertices.size() * sizeof(SpriteVertex));
    Refill(GL_ELEMENT_ARRAY_BUFFER, p.spriteIndexBytes, indices.data(), indices.size() * sizeof(uint32_t));
    const auto draw = [](uint32_t first, uint32_t count) {
        glDrawElements(GL_TRIANGLES, GLsizei(count), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(size_t(first) * sizeof(uint32_t)));
        CountDraw();
    };
    if (stretches.empty()) {
        draw(0, uint32_t(indices.size()));
    } else if (!within) {
        for (const Stretch& stretch : stretches) draw(stretch.first, stretch.count);
    } else {
        for (const Damage::Box& box : *within) {
            bool scissored = false;
            for (const Stretch& stretch : stretches) {
                if (!stretch.box.Touches(box)) continue;
                if (!std::exchange(scissored, true)) Scissor(box);
                draw(stretch.first, stretch.count);
            }
        }
    }
    glBindVertexArray(0);
    ApplyStencil({});
    if (oneLevel) glBindSampler(0, 0);
}

/// `dither` for a draw with a figure large enough on the window for its light to band.
void IssueMeshes(const Mat4& viewProjection, Vec3 cameraPosition, Mesh& mesh,
                 const std::vector<MeshInstance>& instances, const Light& light, bool dither = true) {
    if (instances.empty() || mesh.indices.empty()) return;
    Programs& p = Ready();
    const MeshProgram& program = MeshProgramFor(p, dither);
    glUseProgram(program.program);
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform3fv(program.camera, 1, &cameraPosition.x);
    glUniform3fv(program.light, 1, &light.towardsLight.x);
    glUniform3f(program.sky, light.sky.r, light.sky.g, light.sky.b);
    glUniform3f(program.ground, light.ground.r, light.ground.g, light.ground.b);

    glBindVertexArray(p.meshArray);
    mesh.BindBuffers();
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Mesh::Vertex),
                          reinterpret_cast<const void*>(offsetof(Mesh::Vertex, normal)));
    glBindBuffer(GL_ARRAY_BUFFER, p.instances);
    Refill(GL_ARRAY_BUFFER, p.instanceBytes, instances.data(), instances.size() * sizeof(MeshInstance));
    for (int i = 0; i < 6; ++i) {
        const GLuint location = GLuint(2 + i);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, 4, GL_FLOAT, GL_FALSE, sizeof(MeshInstance),
                              reinterpret_cast<const void*>(size_t(i) * sizeof(Vec4)));
        glVertexAttribDivisor(location, 1);
    }
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    // In left-handed space a front face winds clockwise as the camera sees it.
    glFrontFace(GL_CW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(mesh.indices.size()), GL_UNSIGNED_INT, nullptr,
                            GLsizei(instances.size()));
    g_meshTriangles += int64_t(mesh.indices.size() / 3 * instances.size());
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    glBindVertexArray(0);
    CountDraw();
}

}  // namespace

namespace {

/// A draw kept for replaying: its kind, what it needs, and the box it can reach.
struct Command {
    enum class Kind : uint8_t { Clear, DepthTest, Sprites, Meshes };
    Kind kind = Kind::Clear;
    Damage::Box box;
    /// A run of pictures' pieces, each as the batcher noted it: its indices, its hash and its box.
    struct Part {
        uint32_t first = 0, count = 0;
        uint64_t hash = 0;
        Damage::Box box;
        /// Drawn into the still layers rather than again each time.
        bool cached = false;
    };
    std::vector<Part> parts;
    bool hasColor = false, depth = false, stencil = false, on = false;
    Color color{};
    Mat4 viewProjection{1};
    std::vector<SpriteVertex> vertices;
    std::vector<uint32_t> indices;
    Texture* texture = nullptr;
    StencilState stencilState;
    SpriteVariant variant = SpriteVariant::Picture;
    Vec3 eye{0};
    Mesh* mesh = nullptr;
    std::vector<MeshInstance> instances;
    /// Each instance's box, so that a rectangle draws only those that reach into it.
    std::vector<Damage::Box> instanceBoxes;
    Light light;
    bool dither = true;
};

struct Recorder {
    bool on = false;
    Vec2i window{1};
    std::vector<Command> commands;
    /// Last frame's draws, whose storage the draws of this one take over in turn: from frame to frame the same draw
    /// mostly comes in the same turn with as much to keep, and so the heap is not grown and given back each frame.
    std::vector<Command> spare;
    size_t spareTaken = 0;
    std::vector<Damage::Piece> pieces;
    /// The pieces noted for the run of pictures that has not been drawn yet, and how many indices each has.
    std::vector<std::pair<Damage::Piece, uint32_t>> noted;
    /// Rises each frame, so that a piece that cannot be drawn yet never hashes the same twice.
    uint64_t frame = 0;
};

Recorder g_recorder;

/// The pictures at the back that have not changed for a while (a sky, hills, a lawn), drawn once into a picture of
/// their own; the rectangles that change start from a copy of it rather than from drawing each of them again.
struct StillLayers {
    bool allowed = true;
    /// The frame in which each picture's draw was first seen as it is now.
    std::unordered_map<uint64_t, uint64_t> since;
    /// What the picture holds, under the colour the window is cleared to first, and for which size and context.
    std::vector<Damage::Piece> held;
    std::vector<uint64_t> heldBase;
    Vec2i size{0};
    unsigned generation = 0;
    GLuint framebuffer = 0, texture = 0;
    /// The context in which the driver has readied the copy back.
    unsigned copyReady = 0;
    /// The frame that first showed the scene.
    uint64_t sceneCame = 0;
    /// How each picture drawn in that frame looked, whether or not it could be drawn yet.
    std::unordered_set<uint64_t> firstLooks;
};

StillLayers g_still;
/// A draw that has stayed the same this many frames is still enough to keep; one that changes now and then, such as a
/// figure's blink or a video's frames, then rarely goes in and out. After that the picture is drawn again only where
/// what it holds changed. A draw that has not changed since its scene came in is kept from the scene's second frame,
/// so that its build-in, in which a veil often fades over the whole window and buttons pop in, is spared drawing it
/// again and again: the second frame draws the whole window anyway, so the picture costs it little more, and the
/// frames after it start from the picture. The scene's first frame, which waits for all its pictures, is slow enough
/// already.
constexpr uint64_t kStillFrames = 30;
/// Fewer than this is not worth a picture of the window's size: copying it costs about as much as drawing one.
constexpr size_t kFewestStill = 2;
/// Pixels a piece may move and still be drawn where it was.
constexpr float kLeastMotion = 0.5f;
/// Window pixels across up to which a figure is drawn without dither: its faces are too small for the slow change of
/// their light to show as bands of one level.
constexpr int kLeastBanding = 128;

/// Holds nothing from here on; the picture itself is kept, as making one the size of the window costs a couple of
/// milliseconds of the frame that first keeps layers again.
void EmptyStillPicture() {
    g_still.held.clear();
    g_still.heldBase.clear();
}

void ForgetStillPicture() {
    if (g_still.framebuffer && g_still.generation == Generation()) {
        glDeleteFramebuffers(1, &g_still.framebuffer);
        glDeleteTextures(1, &g_still.texture);
    }
    g_still.framebuffer = g_still.texture = 0;
    EmptyStillPicture();
}

/// Makes the picture for `size` when there is none for it in this context; true when it did.
bool MakeStillPicture(Vec2i size) {
    if (g_still.framebuffer && g_still.size == size && g_still.generation == Generation()) return false;
    ForgetStillPicture();
    g_still.size = size;
    g_still.generation = Generation();
    glGenTextures(1, &g_still.texture);
    glBindTexture(GL_TEXTURE_2D, g_still.texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, size.x, size.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glGenFramebuffers(1, &g_still.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, g_still.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, g_still.texture, 0);
    return true;
}

void IssueClear(const Color* color, bool depth, bool stencil) {
    GLbitfield bits = 0;
    if (color) {
        glClearColor(color->r, color->g, color->b, 1);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) bits |= GL_DEPTH_BUFFER_BIT;
    if (stencil) bits |= GL_STENCIL_BUFFER_BIT;
    glStencilMask(0xff);
    glDepthMask(GL_TRUE);
    if (bits) glClear(bits);
    glDepthMask(GL_FALSE);
}

void IssueDepthTest(bool on) {
    if (on) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

Damage::Box BoxOfVertices(const Mat4& viewProjection, const std::vector<SpriteVertex>& vertices) {
    thread_local std::vector<Vec4> clip;
    clip.resize(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) clip[i] = viewProjection * Vec4(vertices[i].position, 1);
    return Damage::AroundClipPoints(clip.data(), clip.size(), g_recorder.window);
}

Damage::Box BoxOfMesh(const Mat4& viewProjection, const Mat4& model, const Bounds& bounds) {
    Vec4 clip[8];
    for (int i = 0; i < 8; ++i) clip[i] = viewProjection * model * Vec4(bounds.Corner(i), 1);
    return Damage::AroundClipPoints(clip, 8, g_recorder.window);
}

/// Where each piece was drawn last frame, so that a piece that has moved less than `kLeastMotion` pixels since is
/// drawn where it was. A slow drift or a breath then moves in steps of that size, as it would on the pixel grid, and
/// the frames between cost nothing; anything faster is drawn where it is. Pieces are told apart by all they draw but
/// their place, and by their turn among the pieces that look alike.
template <class Place>
class Held {
public:
    /// The place to draw a piece whose look hashes to `look`, at `places` that cover `pixels` on the window, now:
    /// changed to last frame's when every pixel is within `kLeastMotion` of where it was.
    void Settle(uint64_t look, Place* places, size_t placeCount, const Vec2* pixels, size_t pixelCount) {
        const uint32_t turn = m_turns[look]++;
        const auto last = std::ranges::lower_bound(m_last, std::pair{look, turn}, {}, [](const Entry& e) {
            return std::pair{e.look, e.turn};
        });
        bool same = last != m_last.end() && last->look == look && last->turn == turn &&
                    last->places.size() == placeCount && last->pixels.size() == pixelCount;
        for (size_t i = 0; same && i < pixelCount; ++i) {
            const Vec2 moved = glm::abs(pixels[i] - last->pixels[i]);
            same = std::isfinite(pixels[i].x) && std::isfinite(pixels[i].y) && moved.x < kLeastMotion &&
                   moved.y < kLeastMotion;
        }
        Entry& now = m_now.emplace_back();
        now.look = look;
        now.turn = turn;
        if (same) {
            std::copy(last->places.begin(), last->places.end(), places);
            now.pixels = last->pixels;
        } else {
            now.pixels.assign(pixels, pixels + pixelCount);
        }
        now.places.assign(places, places + placeCount);
    }
    void NextFrame() {
        std::swap(m_last, m_now);
        m_now.clear();
        m_turns.clear();
        std::ranges::sort(m_last, {}, [](const Entry& e) { return std::pair{e.look, e.turn}; });
    }

private:
    struct Entry {
        uint64_t look = 0;
        uint32_t turn = 0;
        std::vector<Place> places;
        std::vector<Vec2> pixels;
    };
    std::vector<Entry> m_last, m_now;
    std::unordered_map<uint64_t, uint32_t> m_turns;
};

Held<Vec3> g_heldSprites;
Held<Mat4> g_heldMeshes;

/// Window pixels of points in clip space; not finite for a point behind the eye, which is never held.
Vec2 PixelOf(const Vec4& clip) {
    if (!(clip.w > 1e-6f)) return Vec2(std::numeric_limits<float>::quiet_NaN());
    return (Vec2(clip) / clip.w * 0.5f + 0.5f) * Vec2(g_recorder.window);
}

/// A draw to keep, of `kind`, in the storage of the one that came in its turn last frame.
Command& NewCommand(Command::Kind kind) {
    Command& command = g_recorder.commands.emplace_back();
    command.kind = kind;
    if (g_recorder.spareTaken < g_recorder.spare.size()) {
        Command& old = g_recorder.spare[g_recorder.spareTaken++];
        const auto take = [](auto& to, auto& from) {
            to = std::move(from);
            to.clear();
        };
        take(command.parts, old.parts);
        take(command.vertices, old.vertices);
        take(command.indices, old.indices);
        take(command.instances, old.instances);
        take(command.instanceBoxes, old.instanceBoxes);
    }
    return command;
}

void NoteWhole(uint64_t hash) { g_recorder.pieces.push_back({hash, {{0, 0}, g_recorder.window}}); }

}  // namespace

void Clear(const Color* color, bool depth, bool stencil) {
    if (!g_recorder.on) return IssueClear(color, depth, stencil);
    Command& command = NewCommand(Command::Kind::Clear);
    command.hasColor = color != nullptr;
    if (color) command.color = *color;
    command.depth = depth;
    command.stencil = stencil;
    uint64_t hash = Damage::HashOf(command.hasColor, 11);
    if (color) hash = Damage::HashOf(*color, hash);
    NoteWhole(Damage::HashOf(int(depth) * 2 + int(stencil), hash));
}

void SetDepthTest(bool on) {
    if (!g_recorder.on) return IssueDepthTest(on);
    NewCommand(Command::Kind::DepthTest).on = on;
}

void DrawSprites(const Mat4& viewProjection, const std::vector<SpriteVertex>& vertices,
                 const std::vector<uint32_t>& indices, Texture& texture, StencilState stencil, SpriteVariant variant) {
    if (!g_recorder.on) return IssueSprites(viewProjection, vertices, indices, texture, stencil, variant);
    Command& command = NewCommand(Command::Kind::Sprites);
    command.box = BoxOfVertices(viewProjection, vertices);
    command.viewProjection = viewProjection;
    command.vertices = vertices;
    command.indices = indices;
    command.texture = &texture;
    command.stencilState = stencil;
    command.variant = variant;
    // The pieces noted last make up this run, when their indices add up to it; otherwise it is one part.
    auto& noted = g_recorder.noted;
    size_t from = noted.size();
    for (size_t sum = 0; from > 0 && sum < indices.size();) sum += noted[--from].second;
    uint32_t first = 0;
    for (size_t i = from; i < noted.size(); ++i) {
        command.parts.push_back({first, noted[i].second, noted[i].first.hash, noted[i].first.box});
        first += noted[i].second;
    }
    if (first != indices.size()) {
        const uint64_t hash = Damage::Hash(vertices.data(), vertices.size() * sizeof(SpriteVertex),
                                           PieceSeed(viewProjection, &texture, stencil, variant));
        command.parts = {{0, uint32_t(indices.size()), hash, command.box}};
    }
    noted.clear();
}

void DrawMeshes(const Mat4& viewProjection, Vec3 cameraPosition, Mesh& mesh, const std::vector<MeshInstance>& instances,
                const Light& light) {
    if (!g_recorder.on) return IssueMeshes(viewProjection, cameraPosition, mesh, instances, light);
    if (instances.empty() || mesh.indices.empty()) return;
    Command& command = NewCommand(Command::Kind::Meshes);
    const Bounds bounds = mesh.bounds();
    uint64_t seed = Damage::HashOf(viewProjection, 29);
    seed = Damage::HashOf(cameraPosition, seed);
    seed = Damage::HashOf(light, seed);
    seed = Damage::HashOf(&mesh, seed);
    seed = Damage::HashOf(mesh.version(), seed);
    command.instances = instances;
    int largest = 0;
    for (MeshInstance& instance : command.instances) {
        Vec2 pixels[8];
        for (int i = 0; i < 8; ++i) pixels[i] = PixelOf(viewProjection * instance.model * Vec4(bounds.Corner(i), 1));
        const uint64_t look = Damage::HashOf(instance.params, Damage::HashOf(instance.color, seed));
        g_heldMeshes.Settle(look, &instance.model, 1, pixels, 8);
        const Damage::Box box = BoxOfMesh(viewProjection, instance.model, bounds);
        command.box = command.box.Union(box);
        command.instanceBoxes.push_back(box);
        const Vec2i span = box.max - box.min;
        largest = std::max({largest, span.x, span.y});
        g_recorder.pieces.push_back({Damage::HashOf(instance, seed), box});
    }
    command.viewProjection = viewProjection;
    command.eye = cameraPosition;
    command.mesh = &mesh;
    command.light = light;
    command.dither = largest > kLeastBanding;
}

void BeginRecording(Vec2i window) {
    g_recorder.on = true;
    g_recorder.window = glm::max(window, Vec2i(1));
    std::swap(g_recorder.commands, g_recorder.spare);
    g_recorder.commands.clear();
    g_recorder.spareTaken = 0;
    g_recorder.pieces.clear();
    g_recorder.noted.clear();
    ++g_recorder.frame;
    g_heldSprites.NextFrame();
    g_heldMeshes.NextFrame();
}

bool recording() { return g_recorder.on; }

void NotePiece(const Damage::Piece& piece, uint32_t indices) {
    if (!g_recorder.on) return;
    g_recorder.pieces.push_back(piece);
    g_recorder.noted.emplace_back(piece, indices);
}

void Settle(const Mat4& viewProjection, uint64_t seed, SpriteVertex* vertices, size_t count) {
    if (!g_recorder.on || count == 0) return;
    thread_local std::vector<Vec3> places;
    thread_local std::vector<Vec2> pixels;
    places.resize(count);
    pixels.resize(count);
    uint64_t look = Damage::HashOf(count, seed);
    for (size_t i = 0; i < count; ++i) {
        SpriteVertex& vertex = vertices[i];
        const Vec3 place = std::exchange(vertex.position, Vec3(0));
        look = Damage::HashOf(vertex, look);
        vertex.position = place;
        places[i] = place;
        pixels[i] = PixelOf(viewProjection * Vec4(place, 1));
    }
    g_heldSprites.Settle(look, places.data(), count, pixels.data(), count);
    for (size_t i = 0; i < count; ++i) vertices[i].position = places[i];
}

uint64_t PieceSeed(const Mat4& viewProjection, const Texture* texture, StencilState stencil, SpriteVariant variant) {
    uint64_t seed = Damage::HashOf(viewProjection, 17);
    seed = Damage::HashOf(texture, seed);
    if (texture) seed = Damage::HashOf(texture->version(), seed);
    if (texture && !texture->ready()) seed = Damage::HashOf(g_recorder.frame, seed);
    seed = Damage::HashOf(stencil.op, seed);
    seed = Damage::HashOf(stencil.ref, seed);
    return Damage::HashOf(variant, seed);
}

const std::vector<Damage::Piece>& EndRecording() {
    g_recorder.on = false;
    // What this frame did not take goes, so that a busy frame's storage is not held through quiet ones.
    g_recorder.spare.clear();
    return g_recorder.pieces;
}

namespace {

/// The draws before the first picture: clears and state.
size_t BaseLength() {
    size_t base = 0;
    while (base < g_recorder.commands.size() && (g_recorder.commands[base].kind == Command::Kind::Clear ||
                                                 g_recorder.commands[base].kind == Command::Kind::DepthTest)) {
        ++base;
    }
    return base;
}

/// The stretches of a run of pictures whose parts are kept in the still layers, or those whose parts are not.
std::vector<Stretch> Stretches(const Command& command, bool cached) {
    std::vector<Stretch> stretches;
    bool open = false;
    for (const Command::Part& part : command.parts) {
        if (part.cached != cached) {
            open = false;
        } else if (open) {
            stretches.back().count += part.count;
            stretches.back().box = stretches.back().box.Union(part.box);
        } else {
            stretches.push_back({part.first, part.count, part.box});
            open = true;
        }
    }
    return stretches;
}

}  // namespace

void KeepStillLayers(bool allowed) {
    g_still.allowed = allowed;
    if (!allowed) ForgetStillPicture();
}

namespace {

/// Puts the still layers back into every rectangle in one unblended draw.
void CopyStill(const std::vector<Damage::Box>& boxes) {
    Programs& p = Ready();
    const Vec2 size(g_recorder.window);
    std::vector<Vec2> corners;
    corners.reserve(boxes.size() * 6);
    for (const Damage::Box& box : boxes) {
        const Vec2 from = Vec2(box.min) / size * 2.0f - 1.0f, to = Vec2(box.max) / size * 2.0f - 1.0f;
        for (const Vec2 corner :
             {from, Vec2(to.x, from.y), Vec2(from.x, to.y), Vec2(from.x, to.y), Vec2(to.x, from.y), to}) {
            corners.push_back(corner);
        }
    }
    glUseProgram(p.copy);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, g_still.texture);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    ApplyStencil({});
    glBindVertexArray(p.copyArray);
    glBindBuffer(GL_ARRAY_BUFFER, p.copyVertices);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(corners.size() * sizeof(Vec2)), corners.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(corners.size()));
    glBindVertexArray(0);
    glEnable(GL_BLEND);
    CountDraw();
}

/// A group's instances that reach into `box`: the rest would cost their vertices and triangles for nothing. True
/// when it drew any, and so wrote depth.
bool ReplayMeshes(const Command& command, const Damage::Box& box) {
    thread_local std::vector<MeshInstance> within;
    within.clear();
    for (size_t i = 0; i < command.instances.size(); ++i) {
        if (command.instanceBoxes[i].Touches(box)) within.push_back(command.instances[i]);
    }
    if (within.empty()) return false;
    Scissor(box);
    IssueMeshes(command.viewProjection, command.eye, *command.mesh,
                within.size() == command.instances.size() ? command.instances : within, command.light, command.dither);
    return true;
}

/// Makes the kept draws in `boxes`, which must not overlap: into the still layers' own picture those that it holds, or
/// into the frame's target the others, over a copy of the still layers when there are any.
void DrawInto(const std::vector<Damage::Box>& boxes, bool stillLayers) {
    const bool still = !stillLayers && !g_still.held.empty() && g_still.framebuffer;
    const size_t base = BaseLength();
    // Depth and stencil outside the rectangles are never read again, so they are cleared whole, which costs far less
    // than clearing each rectangle. The boxes do not overlap, so each draw goes into each of them once, in its turn.
    // On a software rasteriser each clear of the whole window costs most of a millisecond, and a frame asks for a few
    // (one for each camera, one for the canvases' masks) with nothing written between them: what nothing has written
    // since it was last cleared is not cleared again.
    bool depthWritten = true, stencilWritten = true;
    const auto clearDepthStencil = [&](bool depth, bool stencil) {
        depth = depth && depthWritten;
        stencil = stencil && stencilWritten;
        if (!depth && !stencil) return;
        glDisable(GL_SCISSOR_TEST);
        IssueClear(nullptr, depth, stencil);
        CountClear();
        glEnable(GL_SCISSOR_TEST);
        depthWritten = depthWritten && !depth;
        stencilWritten = stencilWritten && !stencil;
    };
    if (still) {
        CopyStill(boxes);
        clearDepthStencil(true, true);
    }
    glEnable(GL_SCISSOR_TEST);
    std::vector<Damage::Box> within;
    for (size_t i = 0; i < g_recorder.commands.size(); ++i) {
        const Command& command = g_recorder.commands[i];
        if (still && i < base && command.kind == Command::Kind::Clear) continue;
        // The still layers end before a camera that clears the colour, and hold no figures.
        if (stillLayers && i >= base &&
            (command.kind == Command::Kind::Clear || command.kind == Command::Kind::Meshes)) {
            continue;
        }
        switch (command.kind) {
            case Command::Kind::Clear:
                if (command.hasColor) {
                    for (const Damage::Box& box : boxes) {
                        Scissor(box);
                        IssueClear(&command.color, false, false);
                    }
                }
                if (command.depth || command.stencil) clearDepthStencil(command.depth, command.stencil);
                break;
            case Command::Kind::DepthTest:
                IssueDepthTest(command.on);
                break;
            case Command::Kind::Sprites: {
                const std::vector<Stretch> stretches =
                    stillLayers || still ? Stretches(command, stillLayers)
                                         : std::vector<Stretch>{{0, uint32_t(command.indices.size()), command.box}};
                within.clear();
                for (const Damage::Box& box : boxes) {
                    if (std::ranges::any_of(stretches,
                                            [&](const Stretch& stretch) { return stretch.box.Touches(box); })) {
                        within.push_back(box);
                    }
                }
                if (!within.empty()) {
                    IssueSprites(command.viewProjection, command.vertices, command.indices, *command.texture,
                                 command.stencilState, command.variant, stretches, &within);
                    const StencilState::Op op = command.stencilState.op;
                    stencilWritten = stencilWritten || op == StencilState::Op::Push || op == StencilState::Op::Pop;
                }
                break;
            }
            case Command::Kind::Meshes:
                for (const Damage::Box& box : boxes) {
                    if (command.box.Touches(box)) depthWritten = ReplayMeshes(command, box) || depthWritten;
                }
                break;
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

}  // namespace

void ReadyStillLayers(Vec2i size) {
    const bool made = g_still.framebuffer && g_still.size == size && g_still.generation == Generation();
    if (!g_still.allowed || (made && g_still.copyReady == Generation())) return;
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    MakeStillPicture(size);
    if (g_still.copyReady != Generation()) {
        // A software rasteriser builds its code for a program and the state it draws with when it first draws with
        // them: one copy into a texel of the frame's own formats has it built now.
        g_still.copyReady = Generation();
        GLuint color = 0, depth = 0, framebuffer = 0;
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        glGenRenderbuffers(1, &depth);
        glBindRenderbuffer(GL_RENDERBUFFER, depth);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1, 1);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
        glViewport(0, 0, 1, 1);
        CopyStill({{{0, 0}, g_recorder.window}});
        glViewport(0, 0, size.x, size.y);
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        glDeleteRenderbuffers(1, &depth);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

void ReadyWords(Texture& atlas, Vec2i size) {
    static unsigned ready = 0;
    if (ready == Generation() || !atlas.Bind()) return;
    ready = Generation();
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    // A software rasteriser builds code for each program, texture format and target it draws with: one word's quad
    // into a texel of each of the frame's formats, with and without depth and stencil, as the still layers have none.
    const std::vector<SpriteVertex> quad{{{-1, -1, 0}, {0, 0}, ~0u, 0, {1, 0, 0, 0}},
                                         {{1, -1, 0}, {1, 0}, ~0u, 0, {1, 0, 0, 0}},
                                         {{1, 1, 0}, {1, 1}, ~0u, 0, {1, 0, 0, 0}},
                                         {{-1, 1, 0}, {0, 1}, ~0u, 0, {1, 0, 0, 0}}};
    const std::vector<uint32_t> indices{0, 1, 2, 0, 2, 3};
    for (const bool depth : {true, false}) {
        GLuint color = 0, depthStencil = 0, framebuffer = 0;
        glGenRenderbuffers(1, &color);
        glBindRenderbuffer(GL_RENDERBUFFER, color);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, 1, 1);
        glGenFramebuffers(1, &framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
        if (depth) {
            glGenRenderbuffers(1, &depthStencil);
            glBindRenderbuffer(GL_RENDERBUFFER, depthStencil);
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, 1, 1);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthStencil);
        }
        glViewport(0, 0, 1, 1);
        IssueSprites(Mat4(1), quad, indices, atlas, {}, SpriteVariant(SpriteVariant::Field));
        glDeleteFramebuffers(1, &framebuffer);
        glDeleteRenderbuffers(1, &color);
        if (depth) glDeleteRenderbuffers(1, &depthStencil);
    }
    glViewport(0, 0, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
}

void SceneComes() {
    g_still.sceneCame = g_recorder.frame + 1;
    g_still.firstLooks.clear();
    // Its first frame holds all its pictures at once, decoded and sent up: the memory it takes then counts most.
    ForgetStillPicture();
}

namespace {

/// What a run's part draws, from its vertices and all but whether its picture has gone up yet: a picture waiting for
/// its pixels in a scene's first frame draws the same in the second, once they are there.
uint64_t LookOf(const Command& command, const Command::Part& part) {
    uint32_t low = std::numeric_limits<uint32_t>::max(), high = 0;
    for (uint32_t i = part.first; i < part.first + part.count && i < command.indices.size(); ++i) {
        low = std::min(low, command.indices[i]);
        high = std::max(high, command.indices[i]);
    }
    if (low > high || high >= command.vertices.size()) return 0;
    uint64_t seed = Damage::HashOf(command.viewProjection, 31);
    seed = Damage::HashOf(command.texture, seed);
    seed = Damage::HashOf(command.stencilState.op, seed);
    seed = Damage::HashOf(command.stencilState.ref, seed);
    seed = Damage::HashOf(command.variant, seed);
    return Damage::Hash(&command.vertices[low], size_t(high - low + 1) * sizeof(SpriteVertex), seed);
}

}  // namespace

size_t PrepareStillLayers(Vec2i size) {
    auto& commands = g_recorder.commands;
    // The scene's first two frames: in the second, a picture that looks as it did in the first is still.
    const bool firstFrame = g_recorder.frame == g_still.sceneCame;
    const bool secondFrame = g_recorder.frame == g_still.sceneCame + 1;
    if (firstFrame || secondFrame) {
        std::unordered_set<uint64_t> looks;
        for (Command& command : commands) {
            if (command.kind != Command::Kind::Sprites) continue;
            for (Command::Part& part : command.parts) {
                const uint64_t look = LookOf(command, part);
                if (firstFrame) {
                    looks.insert(look);
                } else if (look != 0 && g_still.firstLooks.contains(look) && !g_still.since.contains(part.hash)) {
                    g_still.since[part.hash] = g_still.sceneCame;
                }
            }
        }
        g_still.firstLooks = std::move(looks);
    }
    std::unordered_map<uint64_t, uint64_t> since;
    for (Command& command : commands) {
        for (Command::Part& part : command.parts) {
            part.cached = false;
            const auto seen = g_still.since.find(part.hash);
            since[part.hash] = seen == g_still.since.end() ? g_recorder.frame : seen->second;
        }
    }
    g_still.since = std::move(since);
    if (!g_still.allowed) return 0;

    // Pictures that stayed the same, up to a camera that clears the colour. One that overlaps something left out
    // before it (a moving picture, a figure, a masked picture) must stay in its turn, in front of that; so for every
    // pixel the kept ones come first. Masks write no colour, and clearing depth or stencil changes no picture.
    const size_t base = BaseLength();
    std::vector<Damage::Box> leftOut;
    std::vector<Damage::Piece> wanted;
    // What the picture holds stays in it for as long as it is the same, however soon it came in.
    std::unordered_set<uint64_t> held;
    for (const Damage::Piece& piece : g_still.held) held.insert(piece.hash);
    const auto stillEnough = [&](uint64_t hash) {
        const uint64_t since = g_still.since[hash], frame = g_recorder.frame;
        // A scene's pictures go up in its first frame, after it has been gathered: their draws hash the same from the
        // second.
        const bool sinceSceneCame = since <= g_still.sceneCame + 1 && frame > since;
        return held.contains(hash) || frame - since >= kStillFrames || sinceSceneCame;
    };
    const auto behind = [&](const Damage::Box& box) {
        return std::ranges::any_of(leftOut, [&](const Damage::Box& out) { return out.Touches(box); });
    };
    for (size_t i = base; i < commands.size(); ++i) {
        Command& command = commands[i];
        if (command.kind == Command::Kind::Clear && command.hasColor) break;
        if (command.kind == Command::Kind::Meshes) {
            for (const Damage::Box& box : command.instanceBoxes) leftOut.push_back(box);
            continue;
        }
        if (command.kind != Command::Kind::Sprites) continue;
        const StencilState::Op op = command.stencilState.op;
        if (op == StencilState::Op::Push || op == StencilState::Op::Pop) continue;
        const bool ready = op == StencilState::Op::None && command.texture->ready();
        for (Command::Part& part : command.parts) {
            if (ready && stillEnough(part.hash) && !behind(part.box)) {
                part.cached = true;
                wanted.push_back({part.hash, part.box});
            } else {
                leftOut.push_back(part.box);
            }
        }
    }
    if (wanted.size() < kFewestStill) {
        for (Command& command : commands) {
            for (Command::Part& part : command.parts) part.cached = false;
        }
        EmptyStillPicture();
        return 0;
    }
    std::vector<uint64_t> baseHashes;
    for (size_t i = 0; i < base; ++i) {
        baseHashes.push_back(Damage::HashOf(commands[i].color, uint64_t(commands[i].kind) * 4 + commands[i].hasColor));
    }

    // Only where what it holds changed is the picture drawn again, as the window is.
    GLint target = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &target);
    const Damage::Box whole{{0, 0}, size};
    std::vector<Damage::Box> changed;
    if (MakeStillPicture(size)) {
        changed = {whole};
    } else if (baseHashes != g_still.heldBase) {
        changed = {whole};
    } else {
        changed = Damage::Changed(g_still.held, wanted, size);
    }
    if (!changed.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, g_still.framebuffer);
        DrawInto(changed, true);
        IssueDepthTest(false);
        glBindFramebuffer(GL_FRAMEBUFFER, GLuint(target));
    }
    const size_t kept = wanted.size();
    g_still.held = std::move(wanted);
    g_still.heldBase = std::move(baseHashes);
    return kept;
}

void Replay(const std::vector<Damage::Box>& boxes) {
    if (!boxes.empty()) DrawInto(boxes, false);
}

}  // namespace Gpu
