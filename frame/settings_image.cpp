/*
 * Converts the settings to and from their file bytes through one shared field walk; neither
 * function itself checks the version or value ranges.
 */
#include "frame/settings_image.h"

#include "frame/record_layout.h"

SettingsImageBytes SettingsImageToBytes(const SettingsImage& image) {
  SettingsImageBytes bytes{};
  LayoutWriter writer(bytes.data(), bytes.size());
  VisitSettingsImage(writer, image);
  return bytes;
}

SettingsImage SettingsImageFromBytes(const SettingsImageBytes& bytes) {
  SettingsImage image{};
  LayoutReader reader(bytes.data(), bytes.size());
  VisitSettingsImage(reader, image);
  return image;
}
