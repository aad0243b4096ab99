// The mailbox.

#include <algorithm>

#include "server/core/Context.h"

namespace server {
namespace {

struct Letter {
    // markRead and claim find a letter by this number, so it has to differ within a mailbox.
    int id = 0;  // also the time of sending
    std::string title, text, sender;
    std::vector<Goods> attachments;
    bool read = false;
    void fields(Archive& a) {
        a("id", id)("title", title)("text", text)("sender", sender)("attachments", attachments)("read", read);
    }
};

struct Mailbox {
    static constexpr char kName[] = "mailbox";
    std::vector<Letter> letters;
    void fields(Archive& a) { a("letters", letters); }
};

// A neighbour's farm gets no letters, others get the welcome, and a showcase farm a second one.
// That one is dated an hour earlier, which also keeps the two ids apart.
void seed(Context& c) {
    if (c.farm.origin == Origin::Neighbour) return;
    std::vector<Letter>& letters = c.farm.part<Mailbox>().letters;
    letters.push_back({c.now,
                       "Welcome to Glenfold",
                       "We are glad to have you in the valley. Here is a little something to get you started.",
                       "The Mayor",
                       {{ItemId::kCoin, 200}, {ItemId::kDiamond, 3}}});
    if (c.farm.origin != Origin::Showcase) return;
    letters.push_back({c.now - 3600,
                       "Thank you!",
                       "Your bread was the talk of the fair. Do come again next year.",
                       "The Fair Committee",
                       {{ItemId::kExpansionTools[0], 2}, {ItemId::kLovePoints, 5}}});
}

// The number of letters leads the message, and each letter carries its own number of attachments
// before the pairs, so the reader can find where the next letter begins.
void sendMail(Context& c) {
    const std::vector<Letter>& letters = c.farm.part<Mailbox>().letters;
    Message message(MessageId::Mails, static_cast<int>(letters.size()));
    for (const Letter& letter : letters) {
        message.add(letter.id, letter.title, letter.text, letter.sender, Byte{letter.read},
                    static_cast<int>(letter.attachments.size()));
        for (const Goods& goods : letter.attachments) message.add(goods.item, goods.count);
    }
    c.send(message);
}

void markRead(Context& c, Buffer& in) {
    const int id = in.readInt();
    // The or keeps letters that were read before as they are; a plain assignment would mark all
    // the others unread. An unknown id changes nothing.
    for (Letter& letter : c.farm.part<Mailbox>().letters) letter.read |= letter.id == id;
}

void claim(Context& c, Buffer& in) {
    std::vector<Letter>& letters = c.farm.part<Mailbox>().letters;
    const auto letter = std::ranges::find(letters, in.readInt(), &Letter::id);
    if (letter == letters.end()) return c.refuse("no such mail");
    // The attachments live inside the letter, so they are given before erase destroys it. With the
    // letter gone, a second claim of the same id is refused.
    c.give(letter->attachments);
    letters.erase(letter);
}

}  // namespace

void addMail(Registry& registry) {
    registry.onSeed(seed);
    registry.onLogin(sendMail);
    registry.on(MessageId::ReadMail, markRead);
    registry.on(MessageId::ClaimMail, claim);
}

}  // namespace server
