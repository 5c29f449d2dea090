// The windows' designed pictures of the sample program folder (Forms/<window>/<control>.png, see
// widgets/form_pictures.h): the world map with its places, destination banners and markers; the
// guide's pages and their pictures; the tournament, fusion and ranking windows with their buttons;
// the administration panel's background and icon. Each picture is drawn at its control's size.
#pragma once

#include <QImage>

#include <filesystem>

namespace client::tools {

// The icon bar's picture (Themes/D/27.yrk): a framed bar with an icon over each of its seven hot
// spots (inventory, guild, character, map, shop, ranking, options).
QImage IconBarImage();

// Writes every window picture below `folder`. False when a file could not be written.
bool WriteSampleFormPictures(const std::filesystem::path& folder);

} // namespace client::tools
