/*
 * Holds the run's one settings record and fills it in layers: the struct's defaults, then the
 * guest name from the text list, then three environment variables. The Take functions receive the
 * variable's value as an argument, so they can be called without touching the environment, and
 * null leaves the setting as it is. Values are stored here largely unjudged; the server's start
 * later checks the password and reports a refused connection limit.
 */
#include "club/settings/club_settings.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>

#include "frame/strings.h"

namespace {

constexpr int kGuestNameList = 1501;
constexpr int kGuestNameItem = 280;  // "Gast"

// A static local is built on first use, so the record can be reached whatever order other static
// objects are set up in.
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

void TakeDatabaseAddresses(ClubSettings& settings, const char* environmentValue) {
  if (environmentValue != nullptr) settings.databaseAddresses = environmentValue;
}

void TakeMaximumConnections(ClubSettings& settings, const char* environmentValue) {
  settings.refusedMaximumConnections.clear();
  if (environmentValue == nullptr) return;
  const std::string text = environmentValue;
  // Noted as refused before the checks, so that each early return below leaves the note standing;
  // only an accepted value clears it again. "(empty)" tells a variable set to nothing from one
  // that was not refused.
  settings.refusedMaximumConnections = text.empty() ? std::string("(empty)") : text;
  // At most five digits keeps strtol far from overflow. Leading zeros count towards the five:
  // "00010" gives 10, "000010" is refused.
  if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return;
  const long value = std::strtol(text.c_str(), nullptr, 10);
  if (value < 1 || value > kMostMaximumConnections) return;
  settings.maximumConnections = static_cast<std::int32_t>(value);
  settings.refusedMaximumConnections.clear();
}

std::vector<std::string> DatabaseAddressList(const ClubSettings& settings) {
  std::vector<std::string> list;
  const std::string& text = settings.databaseAddresses;
  std::size_t at = 0;
  while (at < text.size()) {
    const std::size_t begin = text.find_first_not_of(" ,\t", at);
    if (begin == std::string::npos) break;
    std::size_t end = text.find_first_of(" ,\t", begin);
    if (end == std::string::npos) end = text.size();
    const std::string address = text.substr(begin, end - begin);
    if (std::find(list.begin(), list.end(), address) == list.end()) list.push_back(address);
    // The separator itself is skipped by the next search, so runs of blanks and commas make no
    // empty entries: "a, b a" gives a and b.
    at = end;
  }
  return list;
}

bool IsDatabaseAddress(const ClubSettings& settings, const std::string& address) {
  if (address.empty()) return false;
  const std::vector<std::string> list = DatabaseAddressList(settings);
  return std::find(list.begin(), list.end(), address) != list.end();
}

bool IsUsableDatabasePassword(const std::string& password) {
  if (password.empty() || password.size() > kDatabasePasswordChars || password == "&&&") return false;
  for (char c : password) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x21 || byte > 0x7e || c == '_') return false;
  }
  return true;
}

// Replacing the record destroys the former one. The server role keeps a reference to it, so this
// must run before TheClubServerRole is first called.
bool CreateClubSettings() {
  Record() = std::make_unique<ClubSettings>();
  // The login's name until the player gives one, in the interface's language.
  if (std::string guest = LoadListString(kGuestNameList, kGuestNameItem); !guest.empty())
    Record()->nickname = std::move(guest);
  TakeDatabasePassword(*Record(), std::getenv("TISCHRUND_DB_PASSWORD"));
  TakeDatabaseAddresses(*Record(), std::getenv("TISCHRUND_DB_ADDRESSES"));
  TakeMaximumConnections(*Record(), std::getenv("TISCHRUND_MAX_CONNECTIONS"));
  return true;
}

ClubSettings& TheClubSettings() {
  if (Record() == nullptr) Record() = std::make_unique<ClubSettings>();
  return *Record();
}
