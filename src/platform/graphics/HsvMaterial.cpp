/*
 * Lets a material's numbers be set and read by property name, through one lookup that yields a
 * pointer to the field.
 */
#include "platform/graphics/HsvMaterial.h"

#include "platform/device/Log.h"

namespace henvale {
namespace {

// A null pointer means an unknown name: SetFloat then changes nothing and GetFloat gives 0.
float HsvMaterial::*FieldOf(std::string_view property) {
    if (property == "_HueShift") return &HsvMaterial::hueShift;
    if (property == "_Sat") return &HsvMaterial::saturation;
    if (property == "_Val") return &HsvMaterial::value;
    if (property == "_Alpha") return &HsvMaterial::alpha;
    Log::Error("the material has no property \"{}\"", property);
    return nullptr;
}

}  // namespace

void HsvMaterial::SetFloat(std::string_view property, float amount) {
    if (const auto field = FieldOf(property)) this->*field = amount;
}

float HsvMaterial::GetFloat(std::string_view property) const {
    const auto field = FieldOf(property);
    return field ? this->*field : 0;
}

}  // namespace henvale
