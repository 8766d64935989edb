/*
 * Looks up user-visible texts in a fixed table and fills in their named placeholders. HostTextFor
 * finds a row by kind and id and returns its text untouched, so a text with "{code}" in it still
 * shows the braces until FormatHostText has replaced them. Neither function reports a failure: an
 * unknown id comes back as its own number and an unknown placeholder stays in the text, so a gap
 * is visible on the page. Nothing here changes after compilation, and no call depends on an
 * earlier one.
 */
#include "host/host_texts.h"

#include <cstdio>

namespace orvane_host {

using framework::TextKind;

namespace {

// The kind and the id together form the key. The id alone is not enough: 0x27D82D0E has a row
// under kLibrary and another under kLocalized, and a request for one kind does not fall back to
// the other.
struct HostText {
  TextKind kind;
  uint32_t id;
  // Must not be null, because HostTextFor builds a std::string from it. Names in braces, as in
  // "{app_name} webinar", are placeholders and have to match the keys of the argument map exactly,
  // including case.
  const char* text;
};

// One row per text a page shows. Pages add their own rows as they arrive.
// clang-format off
constexpr HostText kHostTexts[] = {
    // Edit menu of text fields, asked for by the routing in both tables.
    {TextKind::kLibrary,   0x27D82D0E, "Copy"},
    {TextKind::kLibrary,   0x3C3FC25F, "Cut"},
    {TextKind::kLibrary,   0xFE4950FD, "Paste"},
    {TextKind::kLibrary,   0xA34881DD, "Select All"},
    {TextKind::kLocalized, 0x27D82D0E, "Copy"},
    {TextKind::kLocalized, 0x3C3FC25F, "Cut"},
    {TextKind::kLocalized, 0xFE4950FD, "Paste"},
    {TextKind::kLocalized, 0xA34881DD, "Select All"},
    // Texts of the app components' own dialogs and check boxes.
    {TextKind::kLibrary,   0x6A4E1C02, "Remember password"},
    {TextKind::kLibrary,   0x6A4E1C03, "The saved password was removed because it no longer works."},
    {TextKind::kLibrary,   0x6A4E1D01, "Data storage notice"},
    {TextKind::kLibrary,   0x6A4E1D02, "This meeting is hosted in another region. Your meeting data may be processed there."},
    {TextKind::kLibrary,   0x6A4E1D03, "Agree and join"},
    {TextKind::kLibrary,   0x6A4E1D04, "Decline"},
    {TextKind::kLibrary,   0x6A4E1D05, "Privacy policy"},
    {TextKind::kLibrary,   0x6A4E1D10, "Unable to join the meeting"},
    {TextKind::kLibrary,   0x6A4E1D11, "Learn more"},
    {TextKind::kLibrary,   0x6A4E1D12, "Close"},
    {TextKind::kLibrary,   0x6A4E1D20, "Use your verified name?"},
    {TextKind::kLibrary,   0x6A4E1D21, "This meeting asks participants to join with their verified name."},
    {TextKind::kLibrary,   0x6A4E1D22, "Use verified name"},
    {TextKind::kLibrary,   0x6A4E1D23, "Not now"},
    {TextKind::kLibrary,   0x6A4E1D30, "Only invited members can join this meeting."},
    {TextKind::kLibrary,   0x6A4E1D31, "OK"},
    {TextKind::kLibrary,   0x6A4E1E01, "You have not enrolled in this meeting."},
    {TextKind::kLibrary,   0x6A4E1E02, "Enrollment required"},
    {TextKind::kLibrary,   0x6A4E1E03, "Enroll"},
    {TextKind::kLibrary,   0x6A4E1E04, "Meeting is full"},
    {TextKind::kLibrary,   0x6A4E1E05, "This meeting has reached its participant limit."},
    {TextKind::kLibrary,   0x6A4E1E06, "You do not have permission to join this meeting."},
    {TextKind::kLibrary,   0x6A4E1E07, "OK"},
    {TextKind::kLibrary,   0x6A4E1E10, "Meeting limit reached"},
    {TextKind::kLibrary,   0x6A4E1E11, "Upgrade"},
    {TextKind::kLibrary,   0x6A4E1F01, "Account verification needed"},
    {TextKind::kLibrary,   0x6A4E1F02, "Verify"},
    {TextKind::kLibrary,   0x6A4E1F03, "Cancel"},
    // Join page: the dialog's texts.
    {TextKind::kAsset,     0xD792C246, "Join Meeting"},
    {TextKind::kAsset,     0xF89223CE, "Next"},
    {TextKind::kAsset,     0x49F2486D, "Enter the meeting code"},
    {TextKind::kAsset,     0x98132065, "Enter your name"},
    {TextKind::kAsset,     0x70CB547C, "Meeting code"},
    {TextKind::kAsset,     0xD96BB6B7, "Your name"},
    {TextKind::kAsset,     0x84B0FEFE, "Meeting settings"},
    {TextKind::kAsset,     0x87D38A32, "Test speaker and microphone"},
    {TextKind::kAsset,     0xC2B4FD19, "Connect audio automatically"},
    {TextKind::kAsset,     0x53247858, "Turn on my camera"},
    {TextKind::kAsset,     0x219EA17B, "Turn on my microphone"},
    {TextKind::kAsset,     0xF6A1CE4B, "Turn on the beauty filter"},
    {TextKind::kAsset,     0x7BD5A800, "Preview"},
    {TextKind::kAsset,     0xFDDB227D, " the beauty filter on your camera"},
    {TextKind::kAsset,     0x689E1B2C, "Clear history"},
    {TextKind::kAsset,     0xE161E1EF, "No network connection. Check your network and try again."},
    // Join page: texts its view model publishes for the dialog.
    {TextKind::kAsset,     0x980315C8, "Turn on my microphone"},
    {TextKind::kAsset,     0xAD69688F, "Clear history"},
    {TextKind::kLocalized, 0xB6E9582B, "Remember this name for future meetings"},
    // Change-nickname page.
    {TextKind::kAsset,     0xDC6B4D32, "Change your name"},
    {TextKind::kAsset,     0xA5BBA758, "Enter a new name"},
    {TextKind::kAsset,     0x1D333C59, "Recent names"},
    {TextKind::kAsset,     0x05490944, "Cancel"},
    {TextKind::kAsset,     0x3F9E2A88, "OK"},
    {TextKind::kAsset,     0x513B410A, "Done"},
    {TextKind::kAsset,     0x1D3F7B20, "The host no longer allows renaming."},
    {TextKind::kLocalized, 0x4CFCFA26, "Enter a name first."},
    // Join page: the meeting-password dialog.
    {TextKind::kLocalized, 0x807DE3A5, "Enter Meeting Password"},
    {TextKind::kLocalized, 0x0B1D3AB7, "Meeting password"},
    {TextKind::kLocalized, 0x3F6D5797, "Join"},
    {TextKind::kLocalized, 0x833B933A, "Cancel"},
    {TextKind::kLocalized, 0x204CE9F5, "Incorrect password. Please try again."},
    // Waiting room and disaster-recovery page: rows, buttons and the start time; short
    // enough for their 64-pixel tool buttons.
    {TextKind::kAsset,     0x052725E3, "Start time"},
    {TextKind::kAsset,     0x7DDE6B9E, "Subject"},
    {TextKind::kAsset,     0xCAB9D46B, "Chat"},
    {TextKind::kAsset,     0xE556EACE, "Video"},
    {TextKind::kAsset,     0xC3CCC9C7, "Audio"},
    {TextKind::kAsset,     0x3F0D3DD3, "Test"},
    {TextKind::kAsset,     0xF21B3F59, "Leave"},
    {TextKind::kAsset,     0x32202135, "Name"},
    {TextKind::kAsset,     0x81A5A811, "{year}-{month}-{day} {hour}:{min}"},
    {TextKind::kAsset,     0xE721CAD5, "Claim host"},
    {TextKind::kAsset,     0x3FE0DBDC, "Settings"},
    {TextKind::kLocalized, 0x94084CB4, "Stop video"},
    {TextKind::kLocalized, 0x9CA361F7, "Start video"},
    {TextKind::kLocalized, 0x1EA3A673, "Connect audio"},
    {TextKind::kLocalized, 0xE7F0DE1B, "Mute"},
    {TextKind::kLocalized, 0x0E380BE3, "Unmute"},
    {TextKind::kLocalized, 0x3C98B860, "Disconnect audio"},
    {TextKind::kLocalized, 0x7FF426F2, "No camera found"},
    {TextKind::kLocalized, 0xD473DD6A, "New: see what is on while you wait"},
    // Waiting room and disaster-recovery page: loading, alerts and notices.
    {TextKind::kAsset,     0xD52B3AD9, "Joining the meeting..."},
    {TextKind::kLocalized, 0x22AAC8F4, "Loading..."},
    {TextKind::kLocalized, 0xFA53CBAF, "Reconnecting..."},
    {TextKind::kLocalized, 0x7B89A449, "Unable to join the meeting"},
    {TextKind::kAsset,     0x875E8BBA, "Unable to join the meeting (code {code})"},
    {TextKind::kLocalized, 0x35108C28, "OK"},
    {TextKind::kAsset,     0x7E9032AD, "Leave the meeting?"},
    {TextKind::kAsset,     0xF9080303, "You will leave this meeting."},
    {TextKind::kAsset,     0x6D330DB5, "Leave"},
    {TextKind::kAsset,     0x3B77CBB1, "Cancel"},
    {TextKind::kAsset,     0x524C5F68, "This meeting is almost full"},
    {TextKind::kAsset,     0xC3A1CDC9, "Join again"},
    {TextKind::kAsset,     0x80D01E72, "The host changed your name"},
    {TextKind::kAsset,     0x5CB94C51, "OK"},
    // Select-join-mode page.
    {TextKind::kAsset,     0xD8CA898F, "How do you want to join?"},
    {TextKind::kAsset,     0x4209AEC6, "Cancel"},
    {TextKind::kAsset,     0x1E80C789, "Join on this device too"},
    {TextKind::kAsset,     0x79F8247C, "Stay in the meeting on your other device as well."},
    {TextKind::kAsset,     0x6411047C, "Cannot join on both devices"},
    {TextKind::kAsset,     0x34FC6842, "Move the meeting to this device"},
    {TextKind::kAsset,     0xA7C8256D, "Your other device leaves the meeting."},
    {TextKind::kAsset,     0x5B3FB18D, "Free trial"},
    // The warm-up window of a webinar.
    {TextKind::kLocalized, 0x445CF173, "{app_name} webinar"},
    {TextKind::kLocalized, 0xC15535D6, "Copied"},
    {TextKind::kAsset,     0x2D52C743, "Starting soon"},
    {TextKind::kAsset,     0x84769517, "Subject"},
    {TextKind::kAsset,     0x9EB1E00C, "Code"},
    {TextKind::kAsset,     0x1FC4835F, "Starts at"},
    {TextKind::kAsset,     0x7B1A0C0D, "{year}-{month}-{day} {hour}:{min}"},
    {TextKind::kAsset,     0x10D0F0A9, "Leave"},
    {TextKind::kAsset,     0x1EA168EC, "Invite"},
    {TextKind::kAsset,     0xFED2D6DA, "Press Esc to leave full screen"},
    {TextKind::kAsset,     0x98940568, "The meeting code is hidden"},
    // Web activity card.
    {TextKind::kAsset,     0x4ACCA46A, "Opened with"},
    {TextKind::kAsset,     0x553177C2, "Log in to enroll"},
    {TextKind::kAsset,     0x22ED9228, "Account mismatch"},
    {TextKind::kAsset,     0x87A6BA09, "This activity was opened with the account above. Log in with it to enroll."},
    {TextKind::kAsset,     0x50A13087, "This activity was opened with another account than the one signed in here."},
    {TextKind::kLocalized, 0xDB9875E7, "Log in"},
    {TextKind::kAsset,     0x086AC3F2, "Use current account"},
    {TextKind::kLocalized, 0x4F975DD3, "Switch account"},
    {TextKind::kLocalized, 0x6DD88476, "The identity cannot be changed now."},
    {TextKind::kAsset,     0x61821D1F, "Phone"},
    {TextKind::kAsset,     0x21C13A06, "Email"},
    {TextKind::kAsset,     0x397F47A5, "Sorel"},
    {TextKind::kAsset,     0xF3B6FD61, "Calyx"},
    {TextKind::kAsset,     0xF1E4BEEE, "Enterprise login"},
    {TextKind::kAsset,     0xD899CE47, "Administrator"},
    {TextKind::kAsset,     0x23139978, "Apple"},
    {TextKind::kAsset,     0xBA06E924, "Google"},
};
// clang-format on

}  // namespace

// Returns a copy, so the caller may keep or change the text. The result is not empty for an
// unknown key, which means a caller cannot use an empty string to detect a missing row.
std::string HostTextFor(TextKind kind, uint32_t id) {
  // Searches from the top on each call, so the rows need no sorting and can stay grouped by page.
  // The first match wins: a second row with the same kind and id would not be reached.
  for (const auto& entry : kHostTexts) {
    if (entry.kind == kind && entry.id == id) return entry.text;
  }
  // The text needs 11 bytes: two for "0x", eight digits and the terminating zero.
  char hex[16];
  // Padded to eight uppercase digits, the way the ids are written in the table, so what appears on
  // screen can be searched for there. The id 0x2A gives "0x0000002A".
  std::snprintf(hex, sizeof(hex), "0x%08X", static_cast<unsigned>(id));
  return hex;
}

// Copies the pattern from left to right and swaps each "{name}" for its argument. With year =
// "2030" and month = "05", the pattern "{year}-{month}" is handled in two rounds: the first finds
// braces at 0 and 5, appends "2030" and moves to 6; the second copies the "-", finds braces at 7
// and 13, appends "05" and moves to 14, the end. The result is "2030-05". Arguments that the
// pattern does not name are ignored.
std::string FormatHostText(const std::string& pattern,
                           const std::map<std::string, std::string>& args) {
  std::string result;
  // Only a starting size; arguments longer than their placeholders make the string grow as usual.
  result.reserve(pattern.size());
  size_t pos = 0;
  while (pos < pattern.size()) {
    size_t open = pattern.find('{', pos);
    // The test for a missing opening brace matters: npos + 1 wraps to 0, and the search would then
    // start at the beginning of the pattern and could find a brace already passed.
    size_t close = open == std::string::npos ? std::string::npos : pattern.find('}', open + 1);
    // Covers both a pattern with no further "{" and one whose "{" is not closed. The remaining
    // text, including a lone brace, is copied after the loop.
    if (close == std::string::npos) break;
    result.append(pattern, pos, open - pos);
    // The name is all that lies between the first "{" and the next "}", with no trimming and no
    // nesting: "{a{b}" looks for an argument called "a{b", and "{ code }" does not match "code".
    auto arg = args.find(pattern.substr(open + 1, close - open - 1));
    if (arg != args.end()) {
      result.append(arg->second);
    } else {
      // Keeps the placeholder with its braces, so "{app_name} webinar" without an app_name
      // argument comes out unchanged.
      result.append(pattern, open, close - open + 1);
    }
    // Continues in the pattern, not in the result, so an inserted value is not scanned again: a
    // nickname or title that contains "{year}" is shown literally. The position also grows in each
    // round, which ends the loop.
    pos = close + 1;
  }
  // When the pattern ends with a placeholder, the position equals its size; append accepts that
  // and adds nothing. A pattern without placeholders is copied here in one piece.
  result.append(pattern, pos, std::string::npos);
  return result;
}

}  // namespace orvane_host
