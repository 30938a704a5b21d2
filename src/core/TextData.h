#pragma once

#include "core/Game.h"
#include "core/LanguageCode.h"
#include "core/TextCategory.h"

namespace game {

enum class ItemType : int;
enum class QuestKind : int;
struct DailyQuestTextData;
struct QuestCodeTextData;
struct QuestTextData;

/// Every text that the player sees, in the current language, and the formats that compose them. A missing text is
/// logged and reads as empty.
class TextData {
public:
    /// Loads the texts of the application's language, or of the given one.
    static void Init();
    static void Init(LanguageCode language);
    /// The same from any source, which gives a file's content by its name.
    static void Load(const std::function<std::string(std::string_view fileName)>& read);

    static std::string GetText(TextCategory textCategory, int idx);
    static std::string GetItemTypeText(ItemType itemType, int idx);
    static std::string GetHelpText(HelpText helpText);
    static std::string GetErrorCodeText(int idx);
    /// Null when missing.
    static std::shared_ptr<const QuestTextData> GetQuestTextData(int questTableIdx);
    static std::shared_ptr<const QuestCodeTextData> GetQuestKindTextData(QuestKind kind);
    static std::shared_ptr<const DailyQuestTextData> GetDailyQuestTextData(int dailyQuestIdx);
    /// Whether the type's names have a file of their own.
    static bool CheckLocalItemTypeText(ItemType itemType);

    template <class... Args>
    static std::string AppendFormat(std::string_view format, const Args&... args) {
        return Format(format, args...);
    }
    static std::string GetColorText(std::string_view color, std::string_view text);

    /// Whether a name is acceptable; if not, a popup says why. Its length counts in UTF-16 units, as on the server.
    static bool checkNickStr(std::string_view text, int min, int max);
    /// Whether the text holds a blank or another character that names may not.
    static bool CheckingSpecialText(std::string_view txt);

    static constexpr std::array<std::string_view, 40> Formats{
        "{0}{1}",          // 0
        "{0} {1}",         // 1
        "{0}/{1}",         // 2
        "{0}_{1}",         // 3
        "{0}:{1}",         // 4
        "{0}x{1}",         // 5
        "{0} : {1}",       // 6
        "{0} / {1}",       // 7
        "[{0}] {1}",       // 8
        "{0}, {1}",        // 9
        "{0}({1})",        // 10
        "{0}\n{1}",        // 11
        "[{0}/{1}]",       // 12
        "[{0}x{1}]",       // 13
        "{0}\n\n{1}",      // 14
        "{0}\n{1}\n{2}",   // 15
        "{0} +{1}",        // 16
        "{0}\n({1})",      // 17
        "{0} : {1} {2}",   // 18
        "{0} : {1} / {2}", // 19
        "{0}",             // 20
        "{0} / {1}({2}%)", // 21
        "{0}:{1}%",        // 22
        "{0}/{1}",         // 23
        "{0}({1})",        // 24
        "{0}(+{1})",       // 25
        "{0}%",            // 26
        "{0}({1}%)",       // 27
        "- {0} : {1}",     // 28
        "{0}, {1}",        // 29
        "{0}, {1}, {2}",   // 30
        "{0} :",           // 31
        "{0}~{1}",         // 32
        "+{0} {1}",        // 33
        "X{0}",            // 34
        "[{0}]",           // 35
        "{0} x{1}",        // 36
        "+{0} {1}",        // 37
        "{0}\n+{1}",       // 38
        "+{0:#,##0}",      // 39
    };
    static constexpr std::array<std::string_view, 7> ColorCodes{
        "FFFFFFFF", // 0 white
        "FF0000FF", // 1 red
        "FFFF00FF", // 2 yellow
        "0000FFFF", // 3 blue
        "00FF00FF", // 4 green
        "0088ffff", // 5 light blue
        "000000ff", // 6 black
    };

    static constexpr std::string_view Zero = "0";
    static constexpr std::string_view KRW = "KRW";
    static constexpr std::string_view CommaChar = ".";
    static constexpr std::string_view UnderLine = "_";
    static constexpr std::string_view LevelFormat = "Lv.{0}";
    static constexpr std::string_view CommaFormat = "{0:#,##0}";
    static constexpr std::string_view Tag_Zone = "Zone";
    static constexpr std::string_view Tag_Builds = "Builds";
    static constexpr std::string_view ListItem = "ListItem";
    static constexpr std::string_view Unknown = "???";
    static constexpr std::string_view UnKnown = "????";
    static constexpr std::string_view CrownColor = "E050FF";
    static constexpr std::string_view ASC_92 = "\\";
    static constexpr std::string_view ASC_60 = "<";
    static constexpr std::string_view ASC_62 = ">";
    static constexpr std::string_view ASC_110 = "n";
    static constexpr std::string_view NewLine = "\n";
    static constexpr std::string_view StartColor = "<color=#";
    static constexpr std::string_view EndColor = "</color>";
};

} // namespace game
