#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DataAsset.h"
#include "platform/core/Fields.h"
#include "platform/math/Color.h"
#include "platform/math/Vector4.h"

namespace engine {

// A material: a shader name, a render queue and named shader properties. Headless there is no shader to ask, so a
// material has exactly the properties its content or code gave it; a new one has the main colour "_Color" (white).
// Reading a property it does not have logs an error and gives the type's zero, as asking a shader would.
class Material final : public DataAsset {
    ENGINE_TYPE(Material, DataAsset)

public:
    static constexpr int kGeometryQueue = 2000;

    template <class V>
    struct Property {
        std::string name;
        V value{};
        void VisitFields(FieldVisitor& visitor) {
            visitor("name", name);
            visitor("value", value);
        }
    };

    Material();

    // A new material asset with this one's shader and properties, named "<name> (Instance)".
    Ref<Material> Copy() const;
    // Takes the shader and every property of the other material (the name stays).
    void CopyPropertiesFromMaterial(const Material& other);

    const std::string& shaderName() const { return shaderName_; }
    void SetShaderName(std::string shader) { shaderName_ = std::move(shader); }
    int renderQueue() const { return renderQueue_; }
    // −1 returns to the shader's queue (Geometry, 2000); other negative values are refused.
    void SetRenderQueue(int queue);

    // "_Color" and "_MainTex".
    Color color() const { return GetColor("_Color"); }
    void SetColor(const Color& value) { SetColor("_Color", value); }
    std::string mainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(std::string texture) { SetTexture("_MainTex", std::move(texture)); }

    // Setting a property adds it when missing.
    bool HasProperty(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }
    void SetVector(std::string_view property, const Vector4& value);
    Vector4 GetVector(std::string_view property) const;
    // Textures are named, not loaded: nothing is drawn.
    void SetTexture(std::string_view property, std::string texture);
    std::string GetTexture(std::string_view property) const;

    // Shader keywords, which the game may toggle; kept as a set of names.
    void EnableKeyword(std::string_view keyword);
    void DisableKeyword(std::string_view keyword);
    bool IsKeywordEnabled(std::string_view keyword) const;

    void VisitFields(FieldVisitor& visitor) override;

protected:
    // Content is held to SetRenderQueue's rule.
    void AfterFieldsWritten() override;

private:
    void MissingProperty(std::string_view kind, std::string_view property) const;

    std::string shaderName_ = "Standard";
    int renderQueue_ = kGeometryQueue;
    std::vector<Property<Color>> colors_;
    std::vector<Property<float>> floats_;
    std::vector<Property<Vector4>> vectors_;
    std::vector<Property<std::string>> textures_;
    std::vector<std::string> keywords_;
};

}  // namespace engine
