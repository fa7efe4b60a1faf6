#pragma once
// Loading textures from PNG files. The app and tests call InstallTextureLoader once on their
// resource store; after that "@Stars" in scene data, or Resources::Load<Texture>("Stars"), reads
// data/textures/Stars.png. A file that is missing or not a PNG gets one message naming it and
// yields no texture.
#include "platform/render2d/Texture.h"

#include <memory>
#include <string>

namespace platform {

class Resources;

// Whether a loaded picture keeps its pixels, or, in a run that draws nothing, only its size:
// the file is read whole either way (a broken one gets its message at load), and a texture that
// let its pixels go reads them again when something asks.
enum class TexturePixels { Kept, ReadWhenAsked };

// The picture in the file at `path` as RGBA8, bottom row first; nullptr (with a message) if unreadable.
std::unique_ptr<Texture> LoadPngTexture(const std::string& path, const std::string& name,
                                        TexturePixels pixels = TexturePixels::Kept);

// Registers the loader for data/textures/NAME.png with `resources`.
void InstallTextureLoader(Resources& resources, TexturePixels pixels = TexturePixels::Kept);

} // namespace platform
