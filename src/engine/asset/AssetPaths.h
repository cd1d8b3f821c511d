#pragma once

#include <string>
#include <string_view>

namespace Vantor {

/// Where packed content puts each source file, and how an asset that is loaded one at a time by
/// its own path is found by that path. The packer names bundles by this rule; the manifest
/// finds a bundle, and a bundle its asset, by the same rule, so that the two never disagree.
///
/// Scenes, the game's templates and data assets, animation clips, override controllers and
/// sounds each travel in a bundle of their own, named by their lower-cased path without
/// ".json" (`assets/game/props/crate.template`, `assets/audios/ui/click.wav`). A caller gives
/// that path, or the path without the kind's ending as well (`assets/audios/en/hello` for
/// `assets/audios/en/hello.wav`, `assets/game/anim/wave` for `assets/game/anim/wave.anim.json`).
/// Everything else travels in the bundle of its top folder (docs/pack.md).
class AssetPaths {
public:
    /// The bundle that a source path (relative, "assets/...") goes into; empty when the path is
    /// in none (a file directly in "assets" or "assets/game").
    static std::string BundleNameForPath(std::string_view path);

    /// A lower-case path without the ending of the kind of asset that is loaded by its own
    /// path: with or without ".json" (`assets/game/anim/wave.anim.json` and
    /// `assets/game/anim/wave.anim` give `assets/game/anim/wave`), and an object template's
    /// path with the ".prefab" ending that scripts and settings give it
    /// (`assets/game/props/cup.prefab` gives `assets/game/props/cup`); any other path as it is.
    /// A prefix of `lowerPath`.
    static std::string_view WithoutEnding(std::string_view lowerPath) noexcept;
};

} // namespace Vantor
