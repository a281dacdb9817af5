/*
 * Makes the built-in materials on first request and keeps one shared instance of each for the life
 * of the program, and looks up the named values of a material.
 */
#include "engine/render/material.h"

#include "engine/scene/log.h"

namespace {
// Gives null for a name it doesn't know, which Find takes as the sign to fall back.
Shared<Material> MakeBuiltin(const std::string& name) {
    if (name == "Sprite") return std::make_shared<Material>(name, Material::Shader::Sprite);
    if (name == "Lit") return std::make_shared<Material>(name, Material::Shader::Lit);
    if (name == "Unlit") return std::make_shared<Material>(name, Material::Shader::Unlit);
    if (name == "OutlineSpriteMaterial" || name == "SoftMaskGreyScaleMaterial") {
        auto material = std::make_shared<Material>(name, Material::Shader::Sprite);
        material->SetFloat("_OutlineThickness", 4);  // texels
        material->SetColor("_OutlineColor", Color::Hex(0xffffff));
        return material;
    }
    return nullptr;
}
}  // namespace

Shared<Material> Material::Find(const std::string& name) {
    // The built-ins are shared, as resources are; callers that change one take a copy first.
    static std::map<std::string, Shared<Material>> builtins;
    // Indexing inserts an empty entry for a new name, so the failing path below erases it again.
    auto& found = builtins[name];
    if (!found) found = MakeBuiltin(name);
    if (found) return found;
    builtins.erase(name);
    Log::Error("[Material] no built-in material '{}'", name);
    // The recursion ends after one step, since MakeBuiltin always knows this name.
    return Find("Sprite");
}

// A value that was set to 0 is returned as 0; only a missing one gives the fallback.
float Material::GetFloat(const std::string& property, float fallback) const {
    const auto found = m_floats.find(property);
    return found == m_floats.end() ? fallback : found->second;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
    const auto found = m_colors.find(property);
    return found == m_colors.end() ? fallback : found->second;
}
