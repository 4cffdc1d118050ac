#include "support/HostileServer.h"

#include "Main.h"
#include "velmo/comms/Shell.h"
#include "velmo/comms/wire/Framing.h"
#include "velmo/comms/wire/ServerMessages.h"
#include "velmo/display/table/BallSet.h"
#include "velmo/facebook/Profile.h"
#include "velmo/general/CCommonCtrl.h"
#include "velmo/general/CGameCtrl.h"
#include "velmo/general/CTableCtrl.h"

#include <fmt/format.h>

#include <climits>
#include <limits>

namespace brisq::test {

namespace {

constexpr int OTHER_USERS = 4, TABLES_IN_USE = 3, GAME_TYPES = 16;
constexpr size_t MAX_BODY_SIZE = wire::MAX_FRAME_SIZE - wire::FRAME_HEADER_SIZE;

/// User 0 is the player. A user's name is the uid, and the number serves as socket index and member id.
std::string UidOf(int user) {
    return user == 0 ? Main::fbProfileData->fbUID : fmt::format("user{}", user);
}

std::string AnyUid(Dice& dice) {
    return UidOf(dice.Chance(0.3) ? 0 : dice.Below(OTHER_USERS + 1));
}

// The kinds of value that a field can be given.

struct TameValues {
    static int Int(Dice& dice) { return dice.Below(dice.Pick({2, 2, 8, 150})); }
    static float Float(Dice& dice) { return static_cast<float>(dice.Between(-1, 1)); }
    static std::string Text(Dice& dice) { return AnyUid(dice); }
    static int RowCount(Dice& dice) { return dice.Below(4); }
};

struct HostileValues {
    static int Int(Dice& dice) {
        constexpr int LIMITS[] = {0, 0, 2, 6, 7, 15, 22, 32, 50, 64, 100, 128, 147, 256, 998, 65536, 1 << 30};
        switch (dice.Below(4)) {
        case 0:
            return dice.Pick({INT_MIN, INT_MIN + 1, INT_MAX - 1, INT_MAX, -1, -2, -1000});
        case 1:
            return dice.Word() >> dice.Below(32);
        default:
            return dice.Pick(LIMITS) + dice.Below(3) - 1;
        }
    }
    static float Float(Dice& dice) {
        using Limits = std::numeric_limits<float>;
        return dice.Pick({1.0F, -1.0F}) *
               dice.Pick({0.0F, Limits::denorm_min(), 1e-20F, 1.0F, 100.0F, 4000.0F, 1e5F, 3e9F, 2e12F, 1e20F,
                          Limits::max(), Limits::infinity(), Limits::quiet_NaN()});
    }
    static std::string Text(Dice& dice) { return dice.Chance(0.3) ? AnyUid(dice) : HostileText(dice); }
    static int RowCount(Dice& dice) { return dice.Pick({0, 1, 2, 11, 21, 22, 23, 51, 130}); }
};

struct NovelValues : TameValues {
    static int Int(Dice& dice) { return dice.Word() & INT_MAX; }
    static std::string Text(Dice& dice) { return fmt::format("{:x<200}", dice.Word()); }
};

/// Walks a message's `Fields`, as the codec does, and gives each a new value by chance.
template <class Values>
struct Scrambler {
    Dice& dice;
    double chance;

    void operator()(auto&... fields) { (Visit(fields), ...); }

    void Require(bool) {}
    void Byte(bool& flag) { Visit(flag); }
    void TextOr(std::optional<std::string>& text, std::string_view) {
        if (dice.Chance(chance))
            text = dice.Chance(0.3) ? std::nullopt : std::optional(Values::Text(dice));
    }
    int32_t Count(const auto& rows) { return dice.Chance(chance) ? Values::RowCount(dice) : std::ssize(rows); }
    void Rows(auto& rows, int32_t count) {
        rows.resize(count);
        for (auto& row : rows)
            Visit(row);
    }
    void Trailing(auto& message) {
        if (message)
            Visit(*message);
    }

    template <class T>
    void Visit(T& field) {
        if constexpr (requires { field.Fields(*this); })
            field.Fields(*this);
        else if constexpr (requires { field.fill({}); })
            std::ranges::for_each(field, [this](auto& element) { this->Visit(element); });
        else if constexpr (!std::is_arithmetic_v<T> && !std::is_same_v<T, std::string>)
            Rows(field, Count(field));
        else if (dice.Chance(chance))
            Replace(field);
    }

    void Replace(bool& flag) { flag = dice.Chance(0.5); }
    void Replace(int32_t& value) { value = Values::Int(dice); }
    void Replace(float& value) { value = Values::Float(dice); }
    void Replace(std::string& text) { text = Values::Text(dice); }
};

// Fit makes a message of small random values into one that a server might send just now.

int LikelyTable(Dice& dice) {
    const int shown = Main::commonCtrl->myTableIdx;
    return shown != -1 && dice.Chance(0.9) ? shown : dice.Below(TABLES_IN_USE);
}

void FitUser(wire::UserDetails& details, int user) {
    details.uid = details.name = UidOf(user);
    details.socketIdx = details.db_memberID = user;
}

void FitTable(wire::TableState& table, Dice& dice) {
    table.tableIdx = LikelyTable(dice);
    table.gameType = dice.Below(GAME_TYPES);
}

void Fit(auto&, Dice&) {}

void Fit(wire::LoginResult& result, Dice&) {
    FitUser(result.user, 0);
}

void Fit(wire::UserGroup& group, Dice& dice) {
    for (wire::UserDetails& user : group.users)
        FitUser(user, 1 + dice.Below(OTHER_USERS));
}

void Fit(wire::RoomLine& line, Dice& dice) {
    line.roomIdx = dice.Pick({-1, 0, Main::commonCtrl->myTableIdx + 1, 997, 998, 999});
}

void Fit(wire::InstantMessage& line, Dice& dice) {
    dice.Pick({&line.uid_to, &line.uid_to, &line.uid_from})->assign(UidOf(0));
}

void Fit(wire::TableDetails& details, Dice& dice) {
    FitTable(details.table, dice);
}

void Fit(wire::TableGroup& group, Dice& dice) {
    for (wire::TableState& table : group.tables)
        FitTable(table, dice);
}

void Fit(wire::CueChanged& change, Dice& dice) {
    change.inventory = dice.Word();
    change.upgrade = dice.Pick({wire::UPGRADE_NONE, wire::UPGRADE_POWER, wire::UPGRADE_SPIN, wire::UPGRADE_ACCURACY});
}

wire::Vector3 AnyPoint(Dice& dice) {
    return {static_cast<float>(dice.Between(0, physics::TABLE_WIDTH)),
            static_cast<float>(dice.Between(0, physics::TABLE_HEIGHT))};
}

void Fit(wire::StrikeEcho& echo, Dice& dice) {
    const CVector cueBall = GetPosition(*Main::gameCtrl->console).front().m_P;
    echo.SimEndIdx = Main::tableCtrl->GetSimEndIdx(echo.tableIdx);
    echo.ballIdx = 0;
    echo.stroke.cueBallPos = {static_cast<float>(cueBall.x), static_cast<float>(cueBall.y)};
    echo.stroke.aimPoint = AnyPoint(dice);
    echo.stroke.power = static_cast<float>(dice.Between(0, 100));
}

void Fit(wire::CueBallPlaced& placed, Dice& dice) {
    const wire::Vector3 point = AnyPoint(dice);
    placed.x = point.x;
    placed.y = point.y;
}

/// The balls as they lie, with some of them potted.
void Fit(wire::BallState& state, Dice& dice) {
    const double potChance = dice.Pick({0.0, 0.05, 0.05, 0.8});
    state.turn1P = dice.Below(2);
    state.firstHit = dice.Below(physics::MAX_BALLS);
    state.nextBall = dice.Below(physics::BLACK + 2);
    state.balls.clear();
    for (const physics::BallState& ball : GetPosition(*Main::gameCtrl->console)) {
        const bool potted = ball.OnTable() && dice.Chance(potChance);
        state.balls.push_back({.ballIdx = static_cast<int32_t>(state.balls.size()),
                               .m_colour = ball.m_colour,
                               .m_flags = potted ? physics::BallState::Flg_BALL_POTTED : ball.m_flags,
                               .m_InsidePocketIdx = potted ? dice.Below(physics::POCKETS.size()) : -1,
                               .x = static_cast<float>(ball.m_P.x),
                               .y = static_cast<float>(ball.m_P.y)});
    }
}

void Fit(wire::PlayerTurn& turn, Dice& dice) {
    if (dice.Chance(0.7))
        Fit(turn.previous.emplace(wire::BallState{.tableIdx = turn.tableIdx}), dice);
}

void Fit(wire::GameOver& result, Dice& dice) {
    for (const int seat : {0, 1})
        result.seats[seat].uid = Main::tableCtrl->Table(result.tableIdx)->SeatUid(seat);
    result.winnerSeatIdx = dice.Below(2);
}

template <class Message>
Message Plausible(Dice& dice) {
    Message message;
    Scrambler<TameValues>{dice, 0.7}(message);
    if constexpr (requires { message.tableIdx; })
        message.tableIdx = LikelyTable(dice);
    if constexpr (requires { message.seatIdx; })
        message.seatIdx = dice.Pick({-1, 0, 0, 1, 1});
    if constexpr (requires { message.user; })
        FitUser(message.user, 1 + dice.Below(OTHER_USERS));
    Fit(message, dice);
    return message;
}

/// Tries again until the result fits into a frame.
template <class Values, class Message>
wire::Bytes Scrambled(const Message& original, Dice& dice, double chance) {
    for (;; chance /= 2) {
        Message message = original;
        Scrambler<Values>{dice, chance}(message);
        if (wire::Bytes body = wire::Encode(std::move(message)); body.size() <= MAX_BODY_SIZE)
            return body;
    }
}

template <class Values, class... Messages>
wire::Bytes Invent(wire::Catalogue<Messages...>, int kind, Dice& dice, double chance) {
    wire::Bytes body;
    ((kind == Messages::ID ? void(body = Scrambled<Values>(Plausible<Messages>(dice), dice, chance)) : void()), ...);
    return body;
}

template <class... Messages>
std::vector<int> IdsOf(wire::Catalogue<Messages...>) {
    return {Messages::ID...};
}

} // namespace

std::string HostileText(Dice& dice) {
    constexpr const char* PIECES[] = {
        // Words of the protocol.
        "", "empty", "null", "all", "server", "MUTED", "male", "ffffff", "-1", "99999999999999999999",
        // Spaces, controls and format codes.
        " ", "a ", "\n", "\r\n", "\t", "\x1B[2J", "{}", "{0:>99999}", "%s%n", "\\", "../../etc/passwd",
        // Markup.
        "<b>", "</font>", "<", "'>", "&#0;", "&amp;", "<font size='4000000000'>",
        "<a href='file:///etc/passwd'>here</a>",
        // Links.
        "www.", "http://", "http://127.0.0.1:1/a.png", " www.a.example ", "file:///etc/passwd", "javascript:alert(1)",
        "https://a\x01", "--help",
        // Other scripts, marks, direction changes, a paragraph break, and what is not UTF-8.
        "W", "丁", "محمد", "🎱", "\u0301", "\xE2\x80\xAE", "\u2029", "\xFF", "\xE4\xB8", "\xED\xA0\x80",
        "\xF7\xBF\xBF\xBF"};
    std::string unit;
    for (int count = dice.Pick({1, 1, 2, 5}); count > 0; --count)
        unit += dice.Pick(PIECES);

    const size_t size = dice.Chance(0.01) ? 60'000 : dice.Pick({0, 0, 0, 0, 0, 30, 300});
    std::string text = unit;
    while (!unit.empty() && text.size() < size)
        text += unit;
    return text;
}

std::vector<int> HostileServer::Kinds() {
    return IdsOf(wire::ServerMessages{});
}

wire::Bytes HostileServer::Spoilt(int kind) {
    const double chance = m_dice.Pick({0.0, 0.01, 0.05, 0.2, 0.2, 0.5, 0.5, 1.0});
    const wire::Bytes body = Invent<HostileValues>(wire::ServerMessages{}, kind, m_dice, chance);
    return m_dice.Chance(0.03) ? wire::Encode(wire::Bounce{body}) : body;
}

wire::Bytes HostileServer::Novel(int kind) {
    return Invent<NovelValues>(wire::ServerMessages{}, kind, m_dice, 0.4);
}

std::vector<wire::Bytes> HostileServer::Match() {
    const int tableIdx = m_dice.Below(TABLES_IN_USE), opponent = 1 + m_dice.Below(OTHER_USERS);
    const int mySeat = m_dice.Below(2);
    const std::string host = UidOf(m_dice.Pick({0, opponent}));
    const bool turn1P = m_dice.Chance(0.5);

    wire::UserLogin login;
    FitUser(login.user, opponent);
    Scrambler<HostileValues> spoil{m_dice, 0.3};
    login.user.RecordFields(spoil);
    login.user.AccountFields(spoil);
    const wire::TableDetails setup{.table = {.tableIdx = tableIdx,
                                             .callshots = m_dice.Chance(0.3),
                                             .raceTo = 1 + m_dice.Below(3),
                                             .gameType = m_dice.Below(GAME_TYPES),
                                             .host_uid = host}};

    const auto spoilt = [this](const auto& message) { return Scrambled<HostileValues>(message, m_dice, 0.01); };
    return {wire::Encode(login),
            spoilt(setup),
            spoilt(wire::TableJoin{UidOf(0), tableIdx, mySeat, host}),
            spoilt(wire::TableJoin{UidOf(opponent), tableIdx, 1 - mySeat, host}),
            spoilt(wire::StartPressed{tableIdx, 0, turn1P}),
            spoilt(wire::StartPressed{tableIdx, 1, turn1P})};
}

wire::Bytes HostileServer::SoundLogIn() {
    wire::LoginResult result{
        .user = {.vcash = 1'000'000, .level = 50, .loginType = LOGIN_FACEBOOK, .shopitems = 1, .expirationts = 9e12F}};
    FitUser(result.user, 0);
    return wire::Encode(result);
}

} // namespace brisq::test
