#pragma once
#include <array>
#include <string_view>

#include "platform/prefs.h"

// Every key the game keeps in the preferences store, spelled once. Keys are
// case-sensitive: "beginlevel" and "beginLevel" would be two different keys.
namespace lq::keys {

// Completion strings: one '0' or '1' per level of the chapter.
inline constexpr std::string_view kBeginLevel = "beginlevel";
inline constexpr std::string_view kRiseLevel = "riselevel";
inline constexpr std::string_view kDawnLevel = "dawnlevel";
inline constexpr std::string_view kMindLevel = "mindlevel";
inline constexpr std::string_view kResolveLevel = "resolvelevel";
inline constexpr std::string_view kSpiritLevel = "spiritlevel";
inline constexpr std::string_view kBondsLevel = "bondslevel";
inline constexpr std::string_view kSignsLevel = "signslevel";
inline constexpr std::string_view kIqraLevel = "iqralevel";
inline constexpr std::string_view kMementoLevel = "mementolevel";
inline constexpr std::string_view kWorldLevel = "worldlevel";
inline constexpr std::string_view kStrangerLevel = "strangerlevel";
inline constexpr std::string_view kBeyondLevel = "beyondlevel";

// Chapter locks: "locked", "unlocked" or missing.
inline constexpr std::string_view kBeginLock = "beginlock";
inline constexpr std::string_view kRiseLock = "riselock";
inline constexpr std::string_view kDawnLock = "dawnlock";
inline constexpr std::string_view kMindLock = "mindlock";
inline constexpr std::string_view kResolveLock = "resolvelock";
inline constexpr std::string_view kSpiritLock = "spiritlock";
inline constexpr std::string_view kBondsLock = "bondslock";
inline constexpr std::string_view kSignsLock = "signslock";
inline constexpr std::string_view kIqraLock = "iqralock";
inline constexpr std::string_view kMementoLock = "mementolock";
inline constexpr std::string_view kWorldLock = "worldlock";
inline constexpr std::string_view kStrangerLock = "strangerlock";
inline constexpr std::string_view kBeyondLock = "beyondlock";

// Bookmark strings: one '0' or '1' per level.
inline constexpr std::string_view kBeginSaves = "beginSaves";
inline constexpr std::string_view kRiseSaves = "riseSaves";
inline constexpr std::string_view kDawnSaves = "dawnSaves";
inline constexpr std::string_view kMindSaves = "mindSaves";
inline constexpr std::string_view kResolveSaves = "resolveSaves";
inline constexpr std::string_view kSpiritSaves = "spiritSaves";
inline constexpr std::string_view kBondsSaves = "bondsSaves";
inline constexpr std::string_view kSignsSaves = "signsSaves";
inline constexpr std::string_view kIqraSaves = "iqraSaves";
inline constexpr std::string_view kMementoSaves = "mementoSaves";
inline constexpr std::string_view kWorldSaves = "worldSaves";
inline constexpr std::string_view kStrangerSaves = "strangerSaves";
inline constexpr std::string_view kBeyondSaves = "beyondSaves";

// Coins, hints, experience and level rewards.
inline constexpr std::string_view kCoins = "coins";
inline constexpr std::string_view kHints = "hints";
inline constexpr std::string_view kKeyboardHints = "keyboardhints";
inline constexpr std::string_view kSpecificHints = "specifichints";
inline constexpr std::string_view kPlayerLevel = "playerlevel";
inline constexpr std::string_view kXp = "xp";
inline constexpr std::string_view kLevelOneReward = "levelOneReward";
inline constexpr std::string_view kLevelFiveReward = "levelFiveReward";
inline constexpr std::string_view kLevelTenReward = "levelTenReward";
inline constexpr std::string_view kLevelFifteenReward = "levelFifteenReward";
inline constexpr std::string_view kLevelTwentyReward = "levelTwentyReward";

// Settings.
inline constexpr std::string_view kSizeOfChar = "sizeOfChar";
inline constexpr std::string_view kDarkMode = "darkMode";
inline constexpr std::string_view kShowFieldsUnder = "ShowFieldsUnder";
inline constexpr std::string_view kMuted = "Muted";
inline constexpr std::string_view kFxMuted = "FxMuted";

// Screen flow and guidance.
inline constexpr std::string_view kFirstLoad = "firstLoad";
inline constexpr std::string_view kSavedScene = "savedScene";
inline constexpr std::string_view kGameStage = "gameStage";
inline constexpr std::string_view kScreenNumberLocation = "screenNumberLocation";
inline constexpr std::string_view kWheelLevelDivision = "wheelLevelDivision";
inline constexpr std::string_view kGeneralPops = "generalPops";
inline constexpr std::string_view kDawnStage = "dawnStage";
inline constexpr std::string_view kRateUsLoginCount = "RateUsLoginCount";
inline constexpr std::string_view kAppVersion = "appVersion";

// Remembrance counter.
inline constexpr std::string_view kDay = "Day";
inline constexpr std::string_view kMonth = "Month";
inline constexpr std::string_view kYear = "Year";
inline constexpr std::string_view kDayRef = "DayRef";
inline constexpr std::string_view kRewardNumber = "rewardNumber";
inline constexpr std::string_view kTrials = "trials";
inline constexpr std::string_view kTrial = "trial";
// The local day "rewardNumber" counts for, as yyyymmdd; 0 when never written.
inline constexpr std::string_view kRewardDay = "rewardDay";

// Outside services.
inline constexpr std::string_view kFacebookFollow = "facebookFollow";
inline constexpr std::string_view kInstaFollow = "instaFollow";
inline constexpr std::string_view kRateApp = "rateApp";
inline constexpr std::string_view kTurnsTillAds = "turnsTillAds";

// Additions to play, each with its switch on the options screen (1 on, 0 off; missing
// reads as on).
// Keep an unsolved quote's board and bring it back when the level opens again.
inline constexpr std::string_view kKeepBoards = "keepBoards";
// The undo button and Ctrl+Z / Ctrl+Shift+Z on the board.
inline constexpr std::string_view kUndoEntries = "undoEntries";
// Tab, arrows, Enter and Space move round the screen and press, with a focus ring.
inline constexpr std::string_view kKeyboardPlay = "keyboardPlay";
// The page mirrors the board for screen readers (the browser build).
inline constexpr std::string_view kReaderMirror = "readerMirror";
// The face quotes are read in: 0 the game's sans face, 1 a book serif, 2 a face made for
// readers with dyslexia.
inline constexpr std::string_view kReadingFont = "readingFont";
// The language the game speaks, as a language code ("en", "es"); empty or missing
// follows the system's.
inline constexpr std::string_view kLanguage = "language";

// Kept boards: one unsolved board per chapter, text (empty: none kept).
inline constexpr std::string_view kBeginBoard = "beginBoard";
inline constexpr std::string_view kRiseBoard = "riseBoard";
inline constexpr std::string_view kDawnBoard = "dawnBoard";
inline constexpr std::string_view kMindBoard = "mindBoard";
inline constexpr std::string_view kResolveBoard = "resolveBoard";
inline constexpr std::string_view kSpiritBoard = "spiritBoard";
inline constexpr std::string_view kBondsBoard = "bondsBoard";
inline constexpr std::string_view kSignsBoard = "signsBoard";
inline constexpr std::string_view kIqraBoard = "iqraBoard";
inline constexpr std::string_view kMementoBoard = "mementoBoard";
inline constexpr std::string_view kWorldBoard = "worldBoard";
inline constexpr std::string_view kStrangerBoard = "strangerBoard";
inline constexpr std::string_view kBeyondBoard = "beyondBoard";

// The daily quote: the days played ("yyyymmdd:state:seconds" entries), the latest local
// date the game has seen (yyyymmdd, for the streak's clock rule) and the kept board.
inline constexpr std::string_view kDailyDays = "dailyDays";
inline constexpr std::string_view kDailySeenDay = "dailySeenDay";
inline constexpr std::string_view kDailyBoard = "dailyBoard";
// The day "dailyBoard" belongs to (yyyymmdd), and the other days' unsolved boards put
// aside while that one is played ("yyyymmdd=board" lines).
inline constexpr std::string_view kDailyBoardDay = "dailyBoardDay";
inline constexpr std::string_view kDailyBoards = "dailyBoards";
// Play statistics: solve times by mode and length band ("m0:count:total:best ..."), the time
// on each chapter's unsolved board ("theme:level:seconds ..."), and counters.
inline constexpr std::string_view kStatTimes = "statTimes";
inline constexpr std::string_view kStatBoardTimes = "statBoardTimes";
inline constexpr std::string_view kStatLettersTyped = "statLettersTyped";
inline constexpr std::string_view kStatLettersCorrected = "statLettersCorrected";
inline constexpr std::string_view kStatLetterHints = "statLetterHints";
inline constexpr std::string_view kStatCheckHints = "statCheckHints";

struct KeyInfo {
  std::string_view key;
  PrefKind kind;
};

// Every key with the kind it is always written and read with; tools use it to warn about
// keys the game would never see.
inline constexpr std::array kCatalogue = {
    KeyInfo{kBeginLevel, PrefKind::Text},
    KeyInfo{kRiseLevel, PrefKind::Text},
    KeyInfo{kDawnLevel, PrefKind::Text},
    KeyInfo{kMindLevel, PrefKind::Text},
    KeyInfo{kResolveLevel, PrefKind::Text},
    KeyInfo{kSpiritLevel, PrefKind::Text},
    KeyInfo{kBondsLevel, PrefKind::Text},
    KeyInfo{kSignsLevel, PrefKind::Text},
    KeyInfo{kIqraLevel, PrefKind::Text},
    KeyInfo{kMementoLevel, PrefKind::Text},
    KeyInfo{kWorldLevel, PrefKind::Text},
    KeyInfo{kStrangerLevel, PrefKind::Text},
    KeyInfo{kBeyondLevel, PrefKind::Text},
    KeyInfo{kBeginLock, PrefKind::Text},
    KeyInfo{kRiseLock, PrefKind::Text},
    KeyInfo{kDawnLock, PrefKind::Text},
    KeyInfo{kMindLock, PrefKind::Text},
    KeyInfo{kResolveLock, PrefKind::Text},
    KeyInfo{kSpiritLock, PrefKind::Text},
    KeyInfo{kBondsLock, PrefKind::Text},
    KeyInfo{kSignsLock, PrefKind::Text},
    KeyInfo{kIqraLock, PrefKind::Text},
    KeyInfo{kMementoLock, PrefKind::Text},
    KeyInfo{kWorldLock, PrefKind::Text},
    KeyInfo{kStrangerLock, PrefKind::Text},
    KeyInfo{kBeyondLock, PrefKind::Text},
    KeyInfo{kDawnSaves, PrefKind::Text},
    KeyInfo{kMindSaves, PrefKind::Text},
    KeyInfo{kResolveSaves, PrefKind::Text},
    KeyInfo{kSpiritSaves, PrefKind::Text},
    KeyInfo{kBondsSaves, PrefKind::Text},
    KeyInfo{kSignsSaves, PrefKind::Text},
    KeyInfo{kBeginSaves, PrefKind::Text},
    KeyInfo{kRiseSaves, PrefKind::Text},
    KeyInfo{kIqraSaves, PrefKind::Text},
    KeyInfo{kMementoSaves, PrefKind::Text},
    KeyInfo{kWorldSaves, PrefKind::Text},
    KeyInfo{kStrangerSaves, PrefKind::Text},
    KeyInfo{kBeyondSaves, PrefKind::Text},
    KeyInfo{kCoins, PrefKind::Int},
    KeyInfo{kHints, PrefKind::Int},
    KeyInfo{kKeyboardHints, PrefKind::Int},
    KeyInfo{kSpecificHints, PrefKind::Int},
    KeyInfo{kPlayerLevel, PrefKind::Int},
    KeyInfo{kXp, PrefKind::Int},
    KeyInfo{kLevelOneReward, PrefKind::Text},
    KeyInfo{kLevelFiveReward, PrefKind::Text},
    KeyInfo{kLevelTenReward, PrefKind::Text},
    KeyInfo{kLevelFifteenReward, PrefKind::Text},
    KeyInfo{kLevelTwentyReward, PrefKind::Text},
    KeyInfo{kSizeOfChar, PrefKind::Int},
    KeyInfo{kDarkMode, PrefKind::Int},
    KeyInfo{kShowFieldsUnder, PrefKind::Int},
    KeyInfo{kMuted, PrefKind::Int},
    KeyInfo{kFxMuted, PrefKind::Int},
    KeyInfo{kFirstLoad, PrefKind::Int},
    KeyInfo{kSavedScene, PrefKind::Text},
    KeyInfo{kGameStage, PrefKind::Int},
    KeyInfo{kScreenNumberLocation, PrefKind::Int},
    KeyInfo{kWheelLevelDivision, PrefKind::Int},
    KeyInfo{kGeneralPops, PrefKind::Float},
    KeyInfo{kDawnStage, PrefKind::Float},
    KeyInfo{kRateUsLoginCount, PrefKind::Int},
    KeyInfo{kAppVersion, PrefKind::Int},
    KeyInfo{kDay, PrefKind::Int},
    KeyInfo{kMonth, PrefKind::Int},
    KeyInfo{kYear, PrefKind::Int},
    KeyInfo{kDayRef, PrefKind::Int},
    KeyInfo{kRewardNumber, PrefKind::Int},
    KeyInfo{kTrials, PrefKind::Int},
    KeyInfo{kTrial, PrefKind::Int},
    KeyInfo{kRewardDay, PrefKind::Int},
    KeyInfo{kFacebookFollow, PrefKind::Text},
    KeyInfo{kInstaFollow, PrefKind::Text},
    KeyInfo{kRateApp, PrefKind::Text},
    KeyInfo{kTurnsTillAds, PrefKind::Int},
    KeyInfo{kKeepBoards, PrefKind::Int},
    KeyInfo{kUndoEntries, PrefKind::Int},
    KeyInfo{kKeyboardPlay, PrefKind::Int},
    KeyInfo{kReaderMirror, PrefKind::Int},
    KeyInfo{kReadingFont, PrefKind::Int},
    KeyInfo{kLanguage, PrefKind::Text},
    KeyInfo{kBeginBoard, PrefKind::Text},
    KeyInfo{kRiseBoard, PrefKind::Text},
    KeyInfo{kDawnBoard, PrefKind::Text},
    KeyInfo{kMindBoard, PrefKind::Text},
    KeyInfo{kResolveBoard, PrefKind::Text},
    KeyInfo{kSpiritBoard, PrefKind::Text},
    KeyInfo{kBondsBoard, PrefKind::Text},
    KeyInfo{kSignsBoard, PrefKind::Text},
    KeyInfo{kIqraBoard, PrefKind::Text},
    KeyInfo{kMementoBoard, PrefKind::Text},
    KeyInfo{kWorldBoard, PrefKind::Text},
    KeyInfo{kStrangerBoard, PrefKind::Text},
    KeyInfo{kBeyondBoard, PrefKind::Text},
    KeyInfo{kDailyDays, PrefKind::Text},
    KeyInfo{kDailySeenDay, PrefKind::Int},
    KeyInfo{kDailyBoard, PrefKind::Text},
    KeyInfo{kDailyBoardDay, PrefKind::Int},
    KeyInfo{kDailyBoards, PrefKind::Text},
    KeyInfo{kStatTimes, PrefKind::Text},
    KeyInfo{kStatBoardTimes, PrefKind::Text},
    KeyInfo{kStatLettersTyped, PrefKind::Int},
    KeyInfo{kStatLettersCorrected, PrefKind::Int},
    KeyInfo{kStatLetterHints, PrefKind::Int},
    KeyInfo{kStatCheckHints, PrefKind::Int},
};

// The catalogue entry of a key (a per-language key in another language's spelling too,
// progress/language_prefs.h), or nullptr for a key the game does not know.
const KeyInfo* findKey(std::string_view key);

}  // namespace lq::keys

// Recurring stored texts.
namespace lq::prefvalues {

inline constexpr std::string_view kLocked = "locked";
inline constexpr std::string_view kUnlocked = "unlocked";
// A one-time reward has been taken.
inline constexpr std::string_view kCollected = "collected";
// The screen a full reset sends the next launch to.
inline constexpr std::string_view kStartTutorial = "StartTutorial";

}  // namespace lq::prefvalues
