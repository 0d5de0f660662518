// GIO first: its headers use names Qt's headers define as macros.
#include <gio/gio.h>
// clang-format off
#include "render/wallpaper.h"
// clang-format on

#include <QCoreApplication>
#include <QFile>

namespace cc {

QString setGSettingsPicture(const char* schemaId, const QString& path, bool asUri) {
  GSettingsSchemaSource* source = g_settings_schema_source_get_default();
  GSettingsSchema* schema =
      source ? g_settings_schema_source_lookup(source, schemaId, TRUE) : nullptr;
  if (!schema)
    return QCoreApplication::translate("calcanvas-render", "GSettings のスキーマ %1 がありません")
        .arg(schemaId);

  QByteArray value = QFile::encodeName(path);
  if (asUri) {
    gchar* uri = g_filename_to_uri(value.constData(), nullptr, nullptr);
    if (!uri) {
      g_settings_schema_unref(schema);
      return QCoreApplication::translate("calcanvas-render", "URI にできないパスです");
    }
    value = uri;
    g_free(uri);
  }

  GSettings* settings = g_settings_new_full(schema, nullptr, nullptr);
  QString error;
  int written = 0;
  // The light and the dark picture where the schema has both (GNOME 42 and later).
  const char* const keys[] = {"picture-uri", "picture-uri-dark", "picture-filename"};
  for (const char* key : keys) {
    const bool uriKey = qstrcmp(key, "picture-filename") != 0;
    if (uriKey != asUri || !g_settings_schema_has_key(schema, key)) continue;
    if (g_settings_set_string(settings, key, value.constData()))
      ++written;
    else
      error = QCoreApplication::translate("calcanvas-render", "%1 の %2 が書けません")
                  .arg(schemaId, key);
  }
  if (written == 0 && error.isEmpty())
    error = QCoreApplication::translate("calcanvas-render", "%1 に壁紙のキーがありません")
                .arg(schemaId);
  // Zoom fills the screen without distortion; a choice of the user's own stays.
  if (error.isEmpty() && g_settings_schema_has_key(schema, "picture-options")) {
    if (GVariant* chosen = g_settings_get_user_value(settings, "picture-options"))
      g_variant_unref(chosen);
    else if (!g_settings_set_string(settings, "picture-options", "zoom"))
      error = QCoreApplication::translate("calcanvas-render", "%1 の picture-options が書けません")
                  .arg(schemaId);
  }
  g_settings_sync();
  g_object_unref(settings);
  g_settings_schema_unref(schema);
  return error;
}

}  // namespace cc
