/*
 * Binds the keys of a material's description to its members, and lets code set a material's number
 * by name at run time.
 */
#include "platform/material.h"

#include "platform/logging.h"

// The keys differ from the member names, as "color" does from Tint, so renaming a member does not
// change them.
void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::Tint)
        .Add("solid", &Material::IsSolid)
        .Add("glow", &Material::Glow)
        .Add("gloss", &Material::Gloss)
        .Add("glitter", &Material::Glitter)
        .Add("two_sided", &Material::IsTwoSided)
        .Add("pattern", &Material::PatternKind)
        .Add("pattern_color", &Material::PatternColor)
        .Add("period", &Material::Period)
        .Add("coverage", &Material::Coverage)
        .Add("along", &Material::Along)
        .Add("across", &Material::Across)
        .Add("world", &Material::IsPatternInWorld)
        .Add("offset", &Material::Offset)
        .Add("scroll", &Material::Scroll)
        .Add("cutoff", &Material::CutoffHeight)
        .Add("above_cutoff", &Material::AboveCutoff)
        .Require([](const Material& material) { return material.Period > 0; }, "the period must be above 0");
}

// Setting the height also switches the cutoff on for a material that had none. An unknown name is
// logged and changes nothing.
void Material::SetFloat(std::string_view name, float value) {
    if (name != "_CutoffHeight") return logging::Error("A material has no number called {}", name);
    CutoffHeight = value;
}
