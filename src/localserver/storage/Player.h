#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace localserver {

/// Free spins are played with the bet that won them.
struct FreeSpins {
    int left = 0;
    int room = 0;
    int lines = 0;
    double lineBet = 0;
};

struct BonusCredit {
    int playsLeft = 0;
    int room = 0;
    double wager = 0;
};

struct Gamble {
    /// What the last spin paid, until a gamble stakes it.
    double lastPayout = 0;
    /// What the next round doubles or loses. It is part of the balance all along.
    double stake = 0;
    /// What the last round lost, while it may still be replayed for a payment.
    double lostStake = 0;
};

struct Gift {
    int id = 0;
    int senderNumber = 0;
};

struct Buddy {
    std::string symbol;
    std::string friendId;
};

/// All that the server knows of one player. Times are in seconds since 1970.
struct Player {
    /// 0 until first saved.
    std::int64_t id = 0;
    std::int64_t created = 0;
    /// Empty for a guest.
    std::string facebookId;
    std::string name;
    std::string avatar = "1";
    std::map<std::string, int> preferences{
        {"bg_music", 1}, {"game_sound", 1}, {"send_local_notification", 1}};

    double chips = 0;
    int level = 1;
    double xp = 0;
    double totalWon = 0;
    std::int64_t totalSpins = 0;
    std::int64_t bonusReadyAt = 0;
    std::vector<int> packsBought;

    /// By room name.
    std::map<std::string, double> jackpots;
    FreeSpins freeSpins;
    BonusCredit bonus;
    Gamble gamble;
    std::vector<Buddy> buddies;

    double coins = 0;
    bool convertsCoins = false;
    std::vector<Gift> gifts;
    int giftsReceived = 0;
    /// The day of the last accepted gift, and the coins accepted on it.
    std::int64_t giftDay = 0;
    double coinsThatDay = 0;

    void win(double amount);
    /// Each from the next friend in turn.
    void receiveGifts(int count);
    /// Takes over what the other has gathered.
    void absorb(const Player& other);
};

/// The stored form. A member that an older record lacks keeps its default.
std::string toRecord(const Player& player);
Player fromRecord(const std::string& record);

} // namespace localserver
