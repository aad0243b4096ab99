#pragma once

// The keys under which the game keeps values in the settings store, named once for every file that reads or writes
// them. Players' stored settings hold these spellings, so they stay as they are. A key made of the player's id or name
// (the guide's steps, the opening comic, the achievement times, the notification switches) is formed where it is used.
namespace settingKeys {

// The sign-in that the publisher gave last, to log in with again
inline constexpr char kPlayerName[] = "PlayerName";
inline constexpr char kUserName[] = "userNameStr";
inline constexpr char kPublisherId[] = "ppppID";
inline constexpr char kPackageVersion[] = "ppppVersion";
inline constexpr char kLoginPort[] = "PORT";
inline constexpr char kDeviceLogins[] = "deviceidLogNum";  // how often the game logged in by the device's id
inline constexpr char kTesterHost[] = "mimakey";           // the host typed into the announcement's hidden field

// The announcement (gonggao) shown last
inline constexpr char kAnnouncementId[] = "gonggaoid";
inline constexpr char kAnnouncementText[] = "gonggaostr";

// The daily notice: its keep-closed-today box, and the day on which it was ticked
inline constexpr char kNoticeTicked[] = "isDisplay";
inline constexpr char kNoticeMonth[] = "month";  // 0 to 11
inline constexpr char kNoticeDay[] = "today";    // the day of the month

// The settings panel's switches
inline constexpr char kBackSound[] = "backSound";
inline constexpr char kSoundEffect[] = "soundEffect";

// Where the game finds its services
inline constexpr char kServerHost[] = "serverHost";
inline constexpr char kWebHost[] = "webHost";
inline constexpr char kDeviceLoginHost[] = "deviceLoginHost";
inline constexpr char kChatKey[] = "chatKey";
inline constexpr char kAdvertLink[] = "advertLink";
inline constexpr char kChatRooms[] = "chatRooms";  // "host=room,host=room": the world room of each login host

}  // namespace settingKeys
