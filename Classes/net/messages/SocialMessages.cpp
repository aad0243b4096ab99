// Friends, mail, rankings, notices and the profile.

#include "hud/GameUILayer.h"
#include "net/GameExecuter.h"
#include "net/messages/Handlers.h"
#include "net/messages/SocketSendReturnController.h"
#include "social/mail/MailData.h"

using namespace messages;

namespace {

enum FriendChange { kRemoved = 0, kAdded = 1 };
// Kind 1 isn't handled; onFriendList ignores it.
enum FriendListKind { kFriends = 0, kNeedHelp = 2, kHelpedMe = 3 };
enum AddFriendResult { kNoSuchPlayer = 0, kNowFriends = 2 };

FriendData readFriend(Buffer& in) {
    FriendData entry{in.readInt(), in.readInt(), in.readUTF(), in.readUTF(), in.readInt()};
    // The head arrives as text; the text is kept and its number stored beside it.
    entry.headNumber = leadingInt(entry.headText);
    return entry;
}

// Entries "id,head,name,level" joined by ".".
std::vector<FriendData> parseHelpers(std::string_view text) {
    std::vector<FriendData> helpers;
    for (const std::string& entry : splitText(text, '.')) {
        // A separator at the end, or two in a row, gives an empty entry, which would otherwise
        // become a friend with no id.
        if (entry.empty()) continue;
        std::vector<std::string> values = splitText(entry, ',');
        // Fills up a short entry with empty texts, so the four indexes below exist, and cuts off
        // surplus values.
        values.resize(4);
        // Name and head change places against the text: "17,3,name,12" becomes id 17, the name,
        // head "3" and level 12, with 3 once more as the head number.
        helpers.push_back({player().playerId, leadingInt(values[0]), values[2], values[1], leadingInt(values[3]),
                           leadingInt(values[1])});
    }
    return helpers;
}

void onToggleFriend(Buffer& in) {
    const int change = in.readByte();
    if (change == kAdded) {
        player().friendList.push_back(readFriend(in));
        player().marketCounterValue = in.readInt();
        emit(events::kMarketRefresh);
    } else if (change == kRemoved) {
        // The id is read once, when the lambda is made. Reading it inside the body would take
        // another value from the buffer for each friend compared.
        const auto isRemoved = [id = in.readInt()](const FriendData& entry) { return entry.friendId == id; };
        std::erase_if(player().friendList, isRemoved);
        // needHelpList holds copies of the friends, so the removed one has to be erased there
        // separately.
        std::erase_if(player().needHelpList, isRemoved);
    }
}

// What follows the kind differs: ids as text for friends in need, counted entries for friends, one
// joined text for helpers. The market counter value comes only with the last two.
void onFriendList(Buffer& in) {
    const int kind = in.readByte();
    if (kind == kNeedHelp) {
        GameExecuter::getInstance()->initNeedHelp(in.readUTF());
        return emit(events::kNeedHelpReload);
    }
    if (kind != kFriends && kind != kHelpedMe) return;
    if (kind == kFriends) player().friendList = readList(in, in.readInt(), readFriend);
    if (kind == kHelpedMe) player().helpedMeList = parseHelpers(in.readUTF());
    emit(events::kFriendRefreshList, kind);
    player().marketCounterValue = in.readInt();
}

void onAddFriend(Buffer& in) {
    const int result = in.readByte();
    if (result == kNoSuchPlayer) GameUILayer::showTip("nothisman");
    // Results other than these two pass without any reaction.
    if (result == kNowFriends) emit(events::kAddFriendOk);
}

void onRanking(Buffer& in) {
    const int ownPlace = in.readInt();
    const int kind = in.readByte();
    // Kinds count from 1, so kind 1 fills worldRankings[0]; a kind without a list is dropped
    // before anything is stored.
    if (kind < 1 || kind > std::ssize(player().worldRankings)) return;
    auto& ranking = player().worldRankings[kind - 1];
    ranking = readList(in, in.readInt(), [](Buffer& body) {
        return PaiHangData{0, body.readUTF(), body.readInt(), body.readInt(), body.readInt()};
    });
    // The entries are read with place 0, and the player's own place is then written to the first
    // one. The check is needed because front() on an empty list is undefined.
    if (!ranking.empty()) ranking.front().place = ownPlace;
    emit(events::kPaiHang);
}

// Used for the full list and for a single new mail, so both must keep the same layout. Separate
// statements hold the reads in order.
MailData readMail(Buffer& in) {
    MailData mail;
    mail.id = in.readInt();
    mail.title = in.readUTF();
    mail.text = in.readUTF();
    mail.sender = in.readUTF();
    mail.read = in.readByte() != 0;
    mail.attachments = readItems(in, in.readInt());
    return mail;
}

void onMails(Buffer& in) {
    player().mailList = readList(in, in.readInt(), readMail);
    // The list is replaced even by an empty one, but then nothing flashes.
    if (!player().mailList.empty()) emit(events::kPlayEmailFlash);
}

void onNewMail(Buffer& in) {
    player().mailList.push_back(readMail(in));
    emit(events::kRefreshMail);
    emit(events::kPlayEmailFlash);
}

void onNoticePictures(Buffer& in) {
    // The picture names go straight to the listeners; nothing is stored here.
    emit(events::kNoticeImageLoad, readList(in, in.readInt(), [](Buffer& body) { return body.readUTF(); }));
}

void onProfile(Buffer& in) {
    PlayerHeadPortraitInfo& profile = player().headInfo;
    profile.signature = in.readUTF();
    profile.number = in.readInt();
    // Takes its value from the buffer, so it has to stay between the number and the name.
    profile.headNumber = readHeadNumber(in);
    profile.name = in.readUTF();
    readProfileNumbers(in, profile);
    emit(events::kResetHeadPortrait);
}

}  // namespace

// Works on the friend list already held, so that list has to arrive first. With friends 3, 5 and 8
// and the ids 5 and 9, only 5 is listed; the unknown 9 is ignored, and an id given twice still
// yields one entry.
void GameExecuter::initNeedHelp(std::string_view ids) {
    const std::vector<int> needy = splitInts(ids);
    player().needHelpList.clear();
    for (FriendData& entry : player().friendList) {
        // Set for every friend, true or false, which also clears marks from an earlier call. It
        // comes before the copy below, so the copy carries the mark.
        entry.needHelp = std::ranges::count(needy, entry.friendId) > 0;
        if (entry.needHelp) player().needHelpList.push_back(entry);
    }
}

// The two answers about help go directly to SocketSendReturnController; the others are handled
// above.
Table messages::social() {
    return {
        {MessageId::SeekHelp, SocketSendReturnController::receiveSeekHelpResult},
        {MessageId::GiveHelp, SocketSendReturnController::receiveHalpResult},
        {MessageId::ToggleFriend, onToggleFriend},
        {MessageId::FriendList, onFriendList},
        {MessageId::AddFriend, onAddFriend},
        {MessageId::Ranking, onRanking},
        {MessageId::Mails, onMails},
        {MessageId::NewMail, onNewMail},
        {MessageId::NoticePictures, onNoticePictures},
        {MessageId::Profile, onProfile},
    };
}
