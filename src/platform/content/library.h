#pragma once

#include "platform/content/expander.h"
#include "platform/scene.h"

/// Owns the templates and assets, each loaded at its first use.
class Library {
public:
    SceneObject& Template(const Node& reference);
    /// Throws the ContentError that keeps the template holding `object` from being copied: a reference that one of
    /// its classes needs is left empty or a rule of theirs broken, in it or in a template that it refers to. Checked
    /// only then, so that a template that nobody copies does not stop the game.
    void CheckCopyable(const SceneObject& object) const;
    /// That ContentError, or null when the template holding `object` can be copied or `object` is in no template.
    const ContentError* ProblemOf(const SceneObject& object) const;
    /// `reference` names a file or holds the asset inline.
    Asset& AssetAt(const Node& reference, detail::AssetKind kind);
    const Node& Description(const Node& reference) { return _expander.ObjectFile(reference); }
    /// Frees the text that templates and assets were built from, which is many times their own size.
    void ForgetDescriptions();

private:
    Asset& build(Node fields, detail::AssetKind kind, const std::string& key);

    Expander _expander;
    std::map<std::string, std::unique_ptr<SceneObject>> _templates;
    std::map<const SceneObject*, ContentError> _unfilled;
    /// By file name; an inline asset by its text, so that equal ones are shared.
    std::map<std::string, std::unique_ptr<Asset>> _assets;
};
