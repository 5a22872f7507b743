/*
 * Stores named shader properties in one list per value type and finds them by linear search.
 * Setters overwrite or append; getters search their own list, with colours and vectors standing in
 * for each other, and log an error before returning a zero value. The render queue follows one
 * rule whether it comes from code or from content.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/core/Debug.h"
#include "platform/core/FieldErrors.h"
#include "platform/core/Fields.h"

namespace engine {

namespace {

// The pointer leads into the vector, so it holds only until the list next grows or is replaced. If
// a name occurs twice, the first entry answers both reads and writes.
template <class V>
V* FindProperty(std::vector<Material::Property<V>>& list, std::string_view name) {
    for (auto& p : list)
        if (p.name == name) return &p.value;
    return nullptr;
}

template <class V>
const V* FindProperty(const std::vector<Material::Property<V>>& list, std::string_view name) {
    for (const auto& p : list)
        if (p.name == name) return &p.value;
    return nullptr;
}

template <class V>
void SetProperty(std::vector<Material::Property<V>>& list, std::string_view name, V value) {
    // Overwriting in place keeps a name from being added twice. A new entry copies the name, since
    // the view may not outlive the call.
    if (V* existing = FindProperty(list, name)) {
        *existing = std::move(value);
        return;
    }
    list.push_back({std::string(name), std::move(value)});
}

}  // namespace

Material::Material() {
    colors_.push_back({"_Color", Color::white()});
}

Ref<Material> Material::Copy() const {
    Ref<Material> copy = DataAsset::Create<Material>();
    // Replaces the "_Color" that the constructor added too, so a source without that property
    // gives a copy without it.
    copy->CopyPropertiesFromMaterial(*this);
    copy->SetName(name() + " (Instance)");
    return copy;
}

void Material::CopyPropertiesFromMaterial(const Material& other) {
    if (&other == this) return;
    shaderName_ = other.shaderName_;
    renderQueue_ = other.renderQueue_;
    // The lists are replaced, not merged: properties that only this material had are gone
    // afterwards. They are copied by value, so later changes to one material do not reach the
    // other.
    colors_ = other.colors_;
    floats_ = other.floats_;
    vectors_ = other.vectors_;
    textures_ = other.textures_;
    keywords_ = other.keywords_;
}

namespace {

// An empty string means the value is valid; other text is the reason for refusing it.
std::string RenderQueueRule(int queue) {
    return queue >= 0 ? std::string() : "render queue " + std::to_string(queue) + " is invalid";
}

}  // namespace

void Material::SetRenderQueue(int queue) {
    // -1 asks for the shader's own queue.
    if (queue == -1) queue = kGeometryQueue;
    if (AcceptsField(*this, "renderQueue", queue, RenderQueueRule)) renderQueue_ = queue;
}

void Material::AfterFieldsWritten() {
    // Same order as in SetRenderQueue, or a content value of -1 would count as invalid.
    if (renderQueue_ == -1) renderQueue_ = kGeometryQueue;
    KeepFieldValid(*this, "renderQueue", renderQueue_, kGeometryQueue, RenderQueueRule);
}

bool Material::HasProperty(std::string_view property) const {
    // True for a name in any list, which does not promise that a given getter finds it: a new
    // material has "_Color", yet GetFloat("_Color") logs an error.
    return FindProperty(colors_, property) || FindProperty(floats_, property) || FindProperty(vectors_, property) ||
           FindProperty(textures_, property);
}

void Material::MissingProperty(std::string_view kind, std::string_view property) const {
    Debug::LogError("Material '" + name() + "' with shader '" + shaderName_ + "' doesn't have a " + std::string(kind) +
                    " property '" + std::string(property) + "'");
}

void Material::SetColor(std::string_view property, const Color& value) {
    SetProperty(colors_, property, value);
}

Color Material::GetColor(std::string_view property) const {
    // The colour list wins when both lists hold the name; GetVector prefers its own list in the
    // same way.
    if (const Color* c = FindProperty(colors_, property)) return *c;
    // A colour and a vector share storage in a shader, so either name answers either read.
    if (const Vector4* v = FindProperty(vectors_, property)) return {v->x, v->y, v->z, v->w};
    MissingProperty("color", property);
    return Color::clear();
}

void Material::SetFloat(std::string_view property, float value) {
    SetProperty(floats_, property, value);
}

float Material::GetFloat(std::string_view property) const {
    if (const float* f = FindProperty(floats_, property)) return *f;
    MissingProperty("float", property);
    return 0;
}

void Material::SetVector(std::string_view property, const Vector4& value) {
    SetProperty(vectors_, property, value);
}

Vector4 Material::GetVector(std::string_view property) const {
    if (const Vector4* v = FindProperty(vectors_, property)) return *v;
    if (const Color* c = FindProperty(colors_, property)) return {c->r, c->g, c->b, c->a};
    MissingProperty("vector", property);
    return Vector4::zero();
}

void Material::SetTexture(std::string_view property, std::string texture) {
    SetProperty(textures_, property, std::move(texture));
}

std::string Material::GetTexture(std::string_view property) const {
    if (const std::string* t = FindProperty(textures_, property)) return *t;
    MissingProperty("texture", property);
    return {};
}

void Material::EnableKeyword(std::string_view keyword) {
    // The test keeps each keyword single, since the vector itself would accept repeats.
    if (!IsKeywordEnabled(keyword)) keywords_.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) {
    // Removes every match, so repeats written by content go too. An unknown keyword changes
    // nothing.
    std::erase_if(keywords_, [&](const std::string& k) { return k == keyword; });
}

bool Material::IsKeywordEnabled(std::string_view keyword) const {
    return std::find(keywords_.begin(), keywords_.end(), keyword) != keywords_.end();
}

void Material::VisitFields(FieldVisitor& visitor) {
    DataAsset::VisitFields(visitor);
    visitor("shader", shaderName_);
    visitor("renderQueue", renderQueue_);
    visitor("colors", colors_);
    visitor("floats", floats_);
    visitor("vectors", vectors_);
    visitor("textures", textures_);
    visitor("keywords", keywords_);
}

}  // namespace engine
