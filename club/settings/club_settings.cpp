#include "club/settings/club_settings.h"

#include <cstdlib>
#include <memory>

namespace {

std::unique_ptr<ClubSettings>& Record() {
  static std::unique_ptr<ClubSettings> record;
  return record;
}

}  // namespace

void SetClubText(std::string& field, const std::string& value, std::size_t chars) {
  field = value.substr(0, chars);
}

void TakeDatabasePassword(ClubSettings& settings, const char* environmentValue) {
  if (environmentValue != nullptr) settings.databasePassword = environmentValue;
}

bool IsUsableDatabasePassword(const std::string& password) {
  if (password.empty() || password.size() > kDatabasePasswordChars || password == "&&&") return false;
  for (char c : password) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x21 || byte > 0x7e || c == '_') return false;
  }
  return true;
}

bool CreateClubSettings() {
  Record() = std::make_unique<ClubSettings>();
  TakeDatabasePassword(*Record(), std::getenv("TISCHRUND_DB_PASSWORD"));
  return true;
}

ClubSettings& TheClubSettings() {
  if (Record() == nullptr) Record() = std::make_unique<ClubSettings>();
  return *Record();
}
