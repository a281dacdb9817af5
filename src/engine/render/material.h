#pragma once

#include <map>
#include <set>
#include <string>

#include "engine/content/asset.h"
#include "engine/scene/maths.h"

/// How a renderer's shader is set up: a shader, its switched keywords and its named values. A copy is an instance of
/// its own, so changing it changes no other renderer.
class Material {
public:
    enum class Shader { Sprite, Lit, Unlit };

    Material() = default;
    Material(std::string name, Shader shader) : m_name(std::move(name)), m_shader(shader) {}

    /// A built-in material by name: "Sprite", "OutlineSpriteMaterial", "SoftMaskGreyScaleMaterial", "Lit", "Unlit".
    /// An unknown name logs an error and yields "Sprite".
    static Shared<Material> Find(const std::string& name);
    static Shared<Material> Copy(const Material& source) { return std::make_shared<Material>(source); }

    const std::string& name() const { return m_name; }
    Shader shader() const { return m_shader; }

    void EnableKeyword(const std::string& keyword) { m_keywords.insert(keyword); }
    void DisableKeyword(const std::string& keyword) { m_keywords.erase(keyword); }
    bool IsKeywordEnabled(const std::string& keyword) const { return m_keywords.contains(keyword); }

    void SetFloat(const std::string& property, float value) { m_floats[property] = value; }
    /// `fallback` when the property was never set.
    float GetFloat(const std::string& property, float fallback = 0) const;
    void SetColor(const std::string& property, Color value) { m_colors[property] = value; }
    Color GetColor(const std::string& property, Color fallback = {}) const;

private:
    std::string m_name = "Sprite";
    Shader m_shader = Shader::Sprite;
    std::set<std::string> m_keywords;
    std::map<std::string, float> m_floats;
    std::map<std::string, Color> m_colors;
};
