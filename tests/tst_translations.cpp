/*
 * Opens the game's windows in each language and checks that the texts are translated, use the
 * language's own letters and fit their controls at several scales, and that the right language is
 * chosen at the start. LanguageCases is the shared table behind most data functions, and
 * everyLanguageIsTested ties it to the catalogues the game reports. Helpers gather texts,
 * overlapping neighbours and cramped buttons as lists, so a failing check can print what is wrong.
 * The language and the settings outlive a case, so a case sets its language before it builds
 * windows, and cleanup puts both back.
 */
#include "AboutBox.h"
#include "History.h"
#include "HistoryThread.h"
#include "LossChart.h"
#include "MainForm.h"
#include "PracticeWindow.h"
#include "ParametersDialog.h"
#include "Preferences.h"
#include "ProgramRun.h"
#include "RulesBox.h"
#include "StatisticsWindow.h"
#include "Strategy.h"
#include "StrategyWindow.h"
#include "TestSupport.h"
#include "Translations.h"
#include "WindowSystem.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStyle>
#include <QScreen>
#include <QScrollBar>
#include <QTextEdit>

// The game in each of its languages, read back from the live windows, and the
// choice among them.
class TestTranslations : public QObject, private TGameWindowFixture
{
    Q_OBJECT
private slots:
    void cleanup();
    void preferredLanguage_data();
    void preferredLanguage();
    void languageFromTheEnvironment_data();
    void languageFromTheEnvironment();
    void everyLanguageIsTested();
    void everyText_data();
    void everyText();
    void practiceWindow_data();
    void practiceWindow();
    void percentagesInTheStatistics_data();
    void percentagesInTheStatistics();
    void lossChartCaptions_data();
    void lossChartCaptions();
    void countsTakeTheLanguagesForms_data();
    void countsTakeTheLanguagesForms();
    void everyTextAtEveryScale_data();
    void everyTextAtEveryScale();
    void buttonsFitAfterEveryChangeOfScale_data();
    void buttonsFitAfterEveryChangeOfScale();

};

namespace {

// One language as its windows show it: the scripts its letters come from
// besides the Latin of names and keys ("Zeradeza", "Ctrl+N"); texts of the
// window after a refresh (the panel's lines, the menus, the tool bar's name);
// the messages of the hint at the start, of a missing picture, of a win and of
// a missing blank die.
struct TLanguageCase
{
    // Also serves as the row's name, and newRow wants a C string. It must be spelled as
    // GameLanguages spells it, or everyLanguageIsTested fails.
    const char* code;
    // Unicode script names, put as they stand into \p{...} in a regular expression. The list is
    // empty where Latin letters are enough.
    QStringList scripts;
    // Compared as whole texts and not as parts, so ampersands, double spaces and trailing blanks
    // count.
    QStringList expected;
    // The order is part of the check: everyText compares the complete list with the messages in
    // the order they were shown.
    QStringList messages;
};

QList<TLanguageCase> LanguageCases()
{
    return {
        {"ru",
         {"Cyrillic"},
         {"Игра: ", "Счет  12 : 10", "Бросает Игрок", "Партия до 120", "&Игра", "&Ход", "&Справка",
          "Партнер — компьютер", "Совет", "Правила игры", "О программе...", "About...", "Панель инструментов"},
         {"Шанс Игрока на победу: 53 %. Совет: бросать.", "Не могу найти изображение кубика - файл Pictures/4.jpg",
          "Новая Игра!", "Не могу найти изображение кубика - файл \" 0.jpg! \" "}},
        {"en",
         {},
         {"Game:", "Score  12 : 10", "Player rolls", "Playing to 120", "&Game", "&Turn", "&Help",
          "Computer plays Partner", "Hint", "Rules of the game", "About Zeradeza...", "About...", "Toolbar"},
         {"Player’s chance to win: 53%. Hint: roll.", "Cannot find the die picture - file Pictures/4.jpg", "New game!",
          "Cannot find the die picture - file \" 0.jpg! \" "}},
        {"de",
         {},
         {"Spiel:", "Stand  12 : 10", "Spieler würfelt", "Spiel bis 120", "&Spiel", "&Zug", "&Hilfe",
          "Gegen den Computer spielen", "Tipp", "Spielregeln", "Über Zeradeza...", "Über...", "Werkzeugleiste"},
         {"Gewinnchance des Spielers: 53\u00a0%. Tipp: würfeln.", "Würfelbild nicht gefunden - Datei Pictures/4.jpg",
          "Neues Spiel!", "Würfelbild nicht gefunden - Datei \" 0.jpg! \" "}},
        {"fr",
         {},
         {"Partie", "Score  12 : 10", "Le joueur lance", "Partie en 120", "&Partie", "&Tour", "&Aide",
          "Jouer contre l’ordinateur", "Conseil", "Règles du jeu", "À propos de Zeradeza...", "À propos...",
          "Barre d’outils"},
         {"Chances de gagner du joueur\u00a0: 53\u202f%. Conseil\u00a0: lancer.",
          "Image du dé introuvable - fichier Pictures/4.jpg", "Nouvelle partie\u202f!",
          "Image du dé introuvable - fichier \" 0.jpg! \" "}},
        {"es",
         {},
         {"Juego:", "Tanteo  12 : 10", "Tira el jugador", "Se juega a 120", "&Juego", "&Turno", "&Ayuda",
          "Jugar contra el ordenador", "Consejo", "Reglas del juego", "Acerca de Zeradeza...", "Acerca de...",
          "Barra de herramientas"},
         {"Probabilidad de ganar del jugador: 53\u00a0%. Consejo: tirar.",
          "No se encuentra la imagen del dado - archivo Pictures/4.jpg", "¡Nuevo juego!",
          "No se encuentra la imagen del dado - archivo \" 0.jpg! \" "}},
        {"it",
         {},
         {"Gioco:", "Vittorie  12 : 10", "Tira il giocatore", "Partita a 120", "&Partita", "&Turno", "&Aiuto",
          "Gioca contro il computer", "Suggerimento", "Regole del gioco", "Informazioni su Zeradeza...",
          "Informazioni...", "Barra degli strumenti"},
         {"Probabilità di vittoria del giocatore: 53%. Suggerimento: tira.", "Immagine del dado non trovata - file Pictures/4.jpg",
          "Nuova partita!", "Immagine del dado non trovata - file \" 0.jpg! \" "}},
        {"pt_BR",
         {},
         {"Jogo:", "Placar  12 : 10", "Vez do jogador", "Jogo até 120", "&Jogo", "&Vez", "&Ajuda",
          "Jogar contra o computador", "Dica", "Regras do jogo", "Sobre o Zeradeza...", "Sobre...",
          "Barra de ferramentas"},
         {"Chance de vitória do jogador: 53%. Dica: jogar.", "Imagem do dado não encontrada - arquivo Pictures/4.jpg",
          "Novo jogo!", "Imagem do dado não encontrada - arquivo \" 0.jpg! \" "}},
        {"pl",
         {},
         {"Gra: ", "Wynik  12 : 10", "Rzuca Gracz", "Partia do 120", "&Gra", "&Ruch", "&Pomoc", "Komputer jako Partner",
          "Podpowiedź", "Zasady gry", "O programie...", "Pasek narzędzi"},
         {"Szansa Gracza na wygraną: 53%. Podpowiedź: rzucaj dalej.", "Nie mogę znaleźć obrazka kostki - plik Pictures/4.jpg",
          "Nowa gra!", "Nie mogę znaleźć obrazka kostki - plik \" 0.jpg! \" "}},
        {"uk",
         {"Cyrillic"},
         {"Гра: ", "Рахунок 12:10", "Кидає Гравець", "Партія до 120", "&Гра", "&Хід", "&Довідка",
          "Партнер — комп’ютер", "Підказка", "Правила гри", "Про програму...", "Панель інструментів"},
         {"Шанс Гравця на перемогу: 53\u00a0%. Підказка: кидати.", "Не можу знайти зображення кубика - файл Pictures/4.jpg",
          "Нова гра!", "Не можу знайти зображення кубика - файл \" 0.jpg! \" "}},
        {"zh_CN",
         {"Han"},
         {"局：", "比分  12 : 10", "轮到玩家掷骰", "目标分：120", "游戏(&G)", "回合(&T)", "帮助(&H)", "电脑当对手", "提示",
          "游戏规则", "关于 Zeradeza...", "关于...", "工具栏"},
         {"玩家的获胜几率：53%。提示：继续掷骰。", "找不到骰子图片 - 文件 Pictures/4.jpg", "新游戏！",
          "找不到骰子图片 - 文件 \" 0.jpg! \" "}},
        {"ja",
         {"Han", "Hiragana", "Katakana"},
         {"試合: ", "スコア  12 : 10", "プレイヤーの番", "目標点: 120", "ゲーム(&G)", "ターン(&T)", "ヘルプ(&H)",
          "相手はコンピューター", "ヒント", "ゲームのルール", "Zeradeza について...", "ツールバー"},
         {"プレイヤーの勝つ確率：53%。ヒント：振りましょう。", "サイコロの画像が見つかりません - ファイル Pictures/4.jpg", "新しいゲーム！",
          "サイコロの画像が見つかりません - ファイル \" 0.jpg! \" "}},
        {"tr",
         {},
         {"Oyun: ", "Skor  12 : 10", "Sıra: Oyuncu", "Hedef: 120", "&Oyun", "&Hamle", "&Yardım", "Rakip bilgisayar",
          "İpucu", "Oyun kuralları", "Zeradeza hakkında...", "Hakkında...", "Araç çubuğu"},
         {"Oyuncunun kazanma şansı: %53. İpucu: zar at.", "Zar resmi bulunamıyor - dosya Pictures/4.jpg", "Yeni oyun!",
          "Zar resmi bulunamıyor - dosya \" 0.jpg! \" "}},
    };
}

// Every text a person or a screen reader meets in the window.
QStringList TextsOf(QWidget* window)
{
    QStringList texts{window->windowTitle()};
    // findChildren leaves out the window itself, so it is put in front to have its own tool tip
    // and accessible texts read as well.
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    widgets.prepend(window);
    for (QWidget* w : widgets) {
        texts << w->toolTip() << w->accessibleName() << w->accessibleDescription() << w->windowTitle();
        // The chain adds the text that belongs to the widget's kind, on top of the general
        // properties above. A kind of widget missing from the chain is still covered by those.
        if (auto* label = qobject_cast<QLabel*>(w))
            texts << label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(w))
            texts << button->text();
        else if (auto* edit = qobject_cast<QLineEdit*>(w))
            texts << edit->text();
        else if (auto* box = qobject_cast<QGroupBox*>(w))
            texts << box->title();
        else if (auto* menu = qobject_cast<QMenu*>(w))
            texts << menu->title();
        else if (auto* text = qobject_cast<QTextEdit*>(w))
            texts << text->toPlainText();
    }
    // Actions are not widgets, so the loop above misses them. They carry the texts of the menus
    // and their tool tips.
    for (QAction* action : window->findChildren<QAction*>())
        texts << action->text() << action->toolTip();
    // Most widgets leave several of these properties unset. Dropping the empty ones keeps the list
    // to texts that someone can actually read.
    texts.removeAll(QString());
    return texts;
}

// Labels that sit side by side on one line must not run into each other.
QStringList Overlaps(QList<QWidget*> row)
{
    // The row is taken by value, so sorting it leaves the caller's list alone. Once sorted by left
    // edge, comparing neighbours is enough, and the callers may name the widgets in any order.
    std::sort(row.begin(), row.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
    QStringList out;
    for (qsizetype i = 1; i < row.size(); ++i)
        if (row[i - 1]->geometry().right() >= row[i]->x())
            out << QStringLiteral("%1 (%2) runs into %3 at %4")
                       .arg(row[i - 1]->objectName())
                       .arg(row[i - 1]->geometry().right())
                       .arg(row[i]->objectName())
                       .arg(row[i]->x());
    return out;
}

// The panel the texts are read from: the Player throws in the 25th game,
// with 12 games won to the Partner's 10.
void ShowScores(TMainForm& form)
{
    TGame& g = form.CurrentGame;
    g.PartnerActive = false;
    g.GameCount = 25;
    g.Player.VictoryCount = 12;
    g.Partner.VictoryCount = 10;
    // The fields above are set behind the form's back, so it has to be told to refresh.
    // SendMessageA returns after the message is handled, and the texts can be read at once.
    winsys::SendMessageA(&form, winsys::WM_USER);
}

// The buttons whose text would come nearer an edge than the style's margin,
// on both sides of the panel whichever holds the die (its buttons are bold).
QStringList CrampedButtons(TMainForm& form, std::initializer_list<QWidget*> windows)
{
    TGame& g = form.CurrentGame;
    // Remembered so that the side holding the die can be put back at the end. The callers go on
    // using the form and must not find its turn changed.
    const bool holder = g.PartnerActive;
    QStringList cramped;
    for (bool partner : {true, false}) {
        g.PartnerActive = partner;
        // The refresh makes the form show the new holder, whose bold font makes the same button
        // texts wider. Without it both passes would measure the same state.
        winsys::SendMessageA(&form, winsys::WM_USER);
        for (QWidget* window : windows) {
            for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
                // The ampersand marks the access key and is not drawn, so it must not count
                // towards the width.
                const QString text = QString(button->text()).remove(QLatin1Char('&'));
                const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button);
                // The margin is needed on both sides: a text 60 pixels wide with a margin of 6
                // needs a button of at least 72.
                const int needed = button->fontMetrics().horizontalAdvance(text) + 2 * margin;
                if (!text.isEmpty() && needed > button->width())
                    cramped << QStringLiteral("%1 «%2»: %3 px wide, %4 needed")
                                   .arg(button->objectName(), text)
                                   .arg(button->width())
                                   .arg(needed);
            }
        }
    }
    g.PartnerActive = holder;
    winsys::SendMessageA(&form, winsys::WM_USER);
    // A button too narrow in both passes with the same numbers would be listed twice. One that
    // differs between regular and bold stays in the list with both widths.
    cramped.removeDuplicates();
    return cramped;
}

} // namespace

void TestTranslations::cleanup()
{
    TearDown();
    // The language belongs to the whole process and not to a form, so without this the next case
    // would begin in the last row's language.
    UseLanguage(QStringLiteral("ru"));
    // Cases here store a scale and the computer partner. Cleared settings let the next form start
    // from the defaults.
    QSettings().clear();
}

void TestTranslations::preferredLanguage_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    // Both spellings of a locale, with a hyphen and with an underscore, have to lead to the same
    // catalogue.
    QTest::newRow("English") << QStringList{"en-US", "en"} << "en";
    QTest::newRow("British, underscore") << QStringList{"en_GB"} << "en";
    QTest::newRow("Russian") << QStringList{"ru-RU", "ru"} << "ru";
    QTest::newRow("Russian before English") << QStringList{"ru", "en"} << "ru";
    QTest::newRow("English before Russian") << QStringList{"en", "ru"} << "en";
    // The first language in the person's order that the game speaks wins. English in second place
    // doesn't beat German, though it is the fallback elsewhere.
    QTest::newRow("German, then English") << QStringList{"de-DE", "en-GB"} << "de";
    QTest::newRow("Austrian German") << QStringList{"de-AT", "de-Latn-AT"} << "de";
    QTest::newRow("Canadian French") << QStringList{"fr-CA"} << "fr";
    QTest::newRow("Mexican Spanish") << QStringList{"es-MX", "es"} << "es";
    QTest::newRow("Italian, Swiss") << QStringList{"it-CH"} << "it";
    QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR", "pt-Latn-BR", "pt"} << "pt_BR";
    // The only Portuguese catalogue is the Brazilian one, and it is preferred to English for a
    // reader from Portugal.
    QTest::newRow("Portuguese of Portugal, the nearest") << QStringList{"pt-PT", "pt-Latn-PT"} << "pt_BR";
    QTest::newRow("Ukrainian") << QStringList{"uk-UA", "uk"} << "uk";
    QTest::newRow("Chinese of China") << QStringList{"zh-CN", "zh-Hans-CN", "zh"} << "zh_CN";
    QTest::newRow("Chinese, the language alone") << QStringList{"zh"} << "zh_CN";
    QTest::newRow("Chinese of Singapore, simplified too") << QStringList{"zh-SG"} << "zh_CN";
    // Chinese is the exception to taking the nearest relative: the traditional script doesn't fall
    // back to the simplified catalogue, so Taiwan gets English, and Hong Kong in the next row
    // moves on to its second choice.
    QTest::newRow("Chinese of Taiwan, traditional: missing") << QStringList{"zh-TW", "zh-Hant-TW"} << "en";
    QTest::newRow("Chinese of Hong Kong, then Japanese") << QStringList{"zh-HK", "ja-JP"} << "ja";
    QTest::newRow("a missing language") << QStringList{"fi-FI", "fi"} << "en";
    QTest::newRow("a missing language, then French") << QStringList{"fi", "fr"} << "fr";
    QTest::newRow("Belarusian, then Russian") << QStringList{"be", "ru"} << "ru";
    QTest::newRow("no language at all") << QStringList{"xx-YY"} << "en";
    // An empty list states no wish and gives Russian, the language of the source texts, as do the
    // C and POSIX locales below. A list with only missing languages does state one, and gives
    // English.
    QTest::newRow("nothing") << QStringList{} << "ru";
    QTest::newRow("C locale") << QLocale::c().uiLanguages() << "ru";
    QTest::newRow("POSIX locale") << QLocale(QStringLiteral("POSIX")).uiLanguages() << "ru";
    QTest::newRow("en_US locale") << QLocale(QStringLiteral("en_US")).uiLanguages() << "en";
    QTest::newRow("ru_RU locale") << QLocale(QStringLiteral("ru_RU")).uiLanguages() << "ru";
    QTest::newRow("tr_TR locale") << QLocale(QStringLiteral("tr_TR")).uiLanguages() << "tr";
}

void TestTranslations::preferredLanguage()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    // Every language the game is meant to speak, whichever catalogues this build has.
    const QStringList languages{"ru", "en", "de", "fr", "es", "it", "pt_BR", "pl", "uk", "zh_CN", "ja", "tr"};
    QCOMPARE(PreferredLanguage(uiLanguages, languages), expected);
}

void TestTranslations::languageFromTheEnvironment_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("expected");
    QTest::newRow("LANGUAGE with several, first") << QStringList{"LANGUAGE=de:en", "LANG=en_US.UTF-8"} << "de";
    // LANGUAGE is a list separated by colons and read in order, so Finnish is passed over and
    // French is taken before LANG is looked at.
    QTest::newRow("LANGUAGE, a missing one skipped") << QStringList{"LANGUAGE=fi:fr", "LANG=en_US.UTF-8"} << "fr";
    // Finnish and Swedish are real languages, so LANGUAGE counts as given and German from LANG is
    // not used. The rows with xx further down differ: that code names no language, and LANG gets
    // its turn.
    QTest::newRow("LANGUAGE only missing ones") << QStringList{"LANGUAGE=fi:sv", "LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("LANGUAGE over LC_ALL") << QStringList{"LANGUAGE=it", "LC_ALL=es_ES.UTF-8"} << "it";
    QTest::newRow("LC_ALL over LC_MESSAGES")
        << QStringList{"LC_ALL=es_ES.UTF-8", "LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "es";
    QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LC_MESSAGES=it_IT.UTF-8", "LANG=de_DE.UTF-8"} << "it";
    QTest::newRow("LANG") << QStringList{"LANG=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LANG of Portugal") << QStringList{"LANG=pt_PT.UTF-8"} << "pt_BR";
    QTest::newRow("LANG missing") << QStringList{"LANG=fi_FI.UTF-8"} << "en";
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << "ru";
    QTest::newRow("LC_ALL=C.UTF-8 over LANG") << QStringList{"LC_ALL=C.UTF-8", "LANG=de_DE.UTF-8"} << "ru";
    QTest::newRow("LANG=POSIX") << QStringList{"LANG=POSIX"} << "ru";
    QTest::newRow("nothing set") << QStringList{} << "ru";
    // A code that names no language at all is skipped like a missing one; a
    // LANGUAGE left with nothing is no LANGUAGE.
    QTest::newRow("LANGUAGE, no language, then German") << QStringList{"LANGUAGE=xx:de"} << "de";
    QTest::newRow("LANGUAGE, no language, LANG German")
        << QStringList{"LANGUAGE=xx", "LANG=de_DE.UTF-8"} << "de";
    QTest::newRow("LANGUAGE, empty entries, LANG French") << QStringList{"LANGUAGE=:", "LANG=fr_FR.UTF-8"} << "fr";
    QTest::newRow("LANG, no language") << QStringList{"LANG=xx_XX.UTF-8"} << "en";
    QTest::newRow("LANGUAGE and LANG, no language") << QStringList{"LANGUAGE=xx", "LANG=xx_XX.UTF-8"} << "en";
    // LC_ALL still takes precedence over LANG when its value names no language, so the German is
    // not reached and the answer is English.
    QTest::newRow("LC_ALL, no language, over LANG") << QStringList{"LC_ALL=xx_XX.UTF-8", "LANG=de_DE.UTF-8"} << "en";
    QTest::newRow("LANGUAGE, no language, C locale") << QStringList{"LANGUAGE=xx", "LANG=C.UTF-8"} << "ru";
    QTest::newRow("LANGUAGE, no language, then Spanish, under C")
        << QStringList{"LANGUAGE=xx:es", "LC_ALL=C"} << "es";
}

// The real program, started with the environment, answers --help in its language.
void TestTranslations::languageFromTheEnvironment()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, expected);
    QProcessEnvironment variables = WithoutDisplay();
    // The four variables are removed first, so that the locale of the machine running the test
    // can't mix with the row's.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        variables.remove(QString::fromLatin1(name));
    // Split at the first equals sign: "LANGUAGE=de:en" gives the name LANGUAGE and the value
    // "de:en". The second section call has no end index and so keeps whatever else follows.
    for (const QString& variable : environment)
        variables.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    TProgramRun run(QStringLiteral(ZERADEZA_EXECUTABLE), {QStringLiteral("--help")}, variables, QDir::tempPath());
    QVERIFY(run.Finished(10'000));
    QCOMPARE(run.ExitCode(), 0);
    const QString help = QString::fromUtf8(run.Output());

    // Switches this process to the expected language, so that the lines below look up the very
    // texts the other process should have printed. The program itself was started before this and
    // is not affected.
    UseLanguage(expected);
    // The source texts are Russian and serve as the keys for the lookup. They and the context name
    // must match the program's letter for letter, or translate() returns the Russian text
    // unchanged.
    const QString description = QCoreApplication::translate("TCommandLine", "Игра в кости для двоих за одним компьютером.");
    const QString keys = QCoreApplication::translate("TCommandLine", "бросить кубик");
    QVERIFY2(help.contains(description) && help.contains(keys), qPrintable(help));
}

// A catalogue built in without its row below would go untested.
void TestTranslations::everyLanguageIsTested()
{
    QStringList tested;
    for (const TLanguageCase& language : LanguageCases())
        tested << QString::fromLatin1(language.code);
    QStringList built = GameLanguages();
    // Both lists are sorted, since their order carries no meaning here. Equality then catches a
    // language without a row and a row without a catalogue alike.
    tested.sort();
    built.sort();
    QCOMPARE(built, tested);
}

void TestTranslations::everyText_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("messages");
    for (const TLanguageCase& c : LanguageCases())
        QTest::newRow(c.code) << QString::fromLatin1(c.code) << c.scripts << c.expected << c.messages;
}

void TestTranslations::everyText()
{
    QFETCH(QString, language);
    QFETCH(QStringList, scripts);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, messages);
    // Set before the windows are built, so that they take their texts in this language from the
    // start.
    UseLanguage(language);

    TMainForm& form = MakeForm();
    TAboutBox about;
    TRulesBox rules;
    ShowScores(form);

    // Collected once, before the dice and messages below change the window, and used again later
    // for the check of scripts.
    const QStringList texts = TextsOf(&form) + TextsOf(&about) + TextsOf(&rules);
    for (const QString& text : expected)
        QVERIFY2(texts.contains(text), qPrintable(text));
    QCOMPARE(form.windowTitle(), QStringLiteral("Zeradeza")); // the title finds the window

    // Every text fits its control at the designed places; a button's text
    // keeps the style's margin from each edge, in every window, and on both
    // sides whichever holds the die (its buttons are bold).
    rules.adjustSize();
    const QStringList cramped = CrampedButtons(form, {form.centralwidget, &about, &rules});
    QVERIFY2(cramped.isEmpty(), qPrintable(cramped.join(QStringLiteral("; "))));
    // A button made wider for its text stays clear of its neighbours.
    for (const QList<QWidget*>& row : {QList<QWidget*>{form.Step, form.PlayerStep}, {form.PartnerStep, form.Button1},
                                       {form.PlayerGroupBox, form.PartyBtn, form.PartnerGroupBox},
                                       {form.PlayerGroupBox, form.ClearImageBtn, form.PartnerGroupBox}}) {
        const QStringList crowded = Overlaps(row);
        QVERIFY2(crowded.isEmpty(), qPrintable(crowded.join(QStringLiteral("; "))));
        // Being clear of the neighbours is not enough: a button widened for its text could also
        // run out of its parent, where it would be cut off.
        for (QWidget* w : row)
            QVERIFY2(w->parentWidget()->rect().contains(w->geometry()), qPrintable(w->objectName()));
    }
    // Keeps 16 pixels of the box's width free of the title, so a box 120 wide takes a title of at
    // most 103.
    for (QGroupBox* box : form.centralwidget->findChildren<QGroupBox*>())
        QVERIFY2(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 16, qPrintable(box->title()));
    for (QGroupBox* side : {form.PlayerGroupBox, form.PartnerGroupBox}) {
        for (QLabel* label : side->findChildren<QLabel*>()) {
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
            // Positions are relative to the parent, and the Player's score field sets the limit
            // for both sides. The check holds only as long as the two group boxes share one
            // arrangement.
            QVERIFY2(label->geometry().right() < form.PlayerCurrentScores->x(), qPrintable(label->text()));
        }
    }
    const QStringList overlaps = Overlaps({form.Label1, form.PlayCount, form.Balance, form.GameFinishScores});
    QVERIFY2(overlaps.isEmpty(), qPrintable(overlaps.join(QStringLiteral("; "))));
    for (QLabel* label : form.PanelInfo->findChildren<QLabel*>()) {
        QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        QVERIFY2(form.PanelInfo->rect().contains(label->geometry()), qPrintable(label->text()));
    }
    // An entry ending beyond the bar's width would not be visible in full.
    for (QAction* menu : form.MainMenu->actions())
        QVERIFY2(form.MainMenu->actionGeometry(menu).right() < form.MainMenu->width(), qPrintable(menu->text()));
    // Allows two pixels over the label's width before a text counts as too long.
    for (QLabel* label : about.findChildren<QLabel*>())
        QVERIFY2(label->sizeHint().width() <= label->width() + 2, qPrintable(label->text()));

    // The hint, and the messages, in the same language.
    Table->Log.Clear();
    form.HintItem->trigger();
    // The hint is waited for, because it doesn't have to be ready when trigger() returns. Going on
    // earlier could put the messages in another order.
    QTRY_COMPARE_WITH_TIMEOUT(Table->Log.Count(TDialogRecord::Message), 1, 20000);
    // The pictures are taken away one by one to provoke the two messages about them. The 4 has to
    // be gone before it is thrown.
    Table->Folder.Remove(QStringLiteral("4.jpg"));
    TGame& g = form.CurrentGame;
    // The 4 meets the missing picture, the 6 wins the game, and the 2 is there for the start of
    // the next game.
    g.Dice.ScriptThrows({4, 6, 2});
    form.UseDiceItem->trigger();
    // With 115 banked, the coming 6 takes the Player past 120 and brings up the message of a new
    // game.
    g.Player.SumScores = 115;
    form.UseDiceItem->trigger();
    Table->Folder.Remove(QStringLiteral("0.jpg"));
    form.ClearImageBtn->click();
    const QStringList shown = Table->Log.Texts(TDialogRecord::Message);
    QCOMPARE(shown, messages);

    // Nothing of another language left: every letter is Latin (names, keys)
    // or of the language's own scripts.
    QString own = QStringLiteral("\\p{Latin}\\p{Common}");
    for (const QString& script : scripts)
        own += QStringLiteral("\\p{%1}").arg(script);
    // Matches one character outside the allowed scripts, and the lookbehind then asks that this
    // same character be a letter. In a German window "Игра" is caught at its first letter, while
    // "ü" is Latin and a symbol of another script is no letter, so both pass.
    const QRegularExpression foreign(QStringLiteral("[^%1]").arg(own) + QStringLiteral("(?<=\\p{L})"));
    for (const QString& text : texts + shown)
        QVERIFY2(!text.contains(foreign), qPrintable(text));

    // The strategy window: every text in the language and whole on screen,
    // the sentence under the map at its longest (a throw again near the goal).
    form.StrategyItem->trigger();
    TStrategyWindow& strategy = *form.StrategyWindow();
    QTRY_VERIFY_WITH_TIMEOUT(strategy.Map->Solved(), 20000);
    strategy.Map->SetCursor(0, 78);
    QTRY_VERIFY(!strategy.RuleLabel->text().isEmpty());
    // Compares two conditions, so the title must be the Russian one in Russian and must differ in
    // the other languages. The check of scripts could not find a Russian title left in the
    // Ukrainian window, as both are Cyrillic.
    QCOMPARE(strategy.windowTitle() == QStringLiteral("Стратегия"), language == QLatin1String("ru"));
    for (const QString& text : TextsOf(&strategy))
        QVERIFY2(!text.contains(foreign), qPrintable(text));
    for (QLabel* label : strategy.findChildren<QLabel*>()) {
        QTRY_VERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
        QVERIFY2(strategy.rect().contains(label->geometry()), qPrintable(label->text()));
    }
    QVERIFY2(strategy.RuleBox->width() >= strategy.RuleBox->sizeHint().width(), qPrintable(strategy.RuleBox->text()));
    QVERIFY(strategy.Map->width() >= strategy.Map->minimumSizeHint().width());

    // Qt's own texts follow: its buttons in the game's language (Debian has
    // them for every language the game speaks); English is Qt's own.
    const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // The same two-way comparison: the word stays "Cancel" in English and has to change in the
    // others, which shows whether Qt's own catalogue was loaded with the game's.
    QCOMPARE(cancel == QLatin1String("Cancel"), language == QLatin1String("en"));
}

void TestTranslations::practiceWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("scripts");
    // The window's title, and the start of a wrong answer.
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("wrong");
    // Kept apart from LanguageCases, with the language code as the key, since only the practice
    // case needs these two texts.
    const QHash<QString, QPair<QString, QString>> practice {
        {"ru", {"Тренировка", "Неверно."}},   {"en", {"Practice", "Wrong."}},
        {"de", {"Training", "Falsch."}},       {"fr", {"Entraînement", "Faux."}},
        {"es", {"Entrenamiento", "Incorrecto."}}, {"it", {"Allenamento", "Sbagliato."}},
        {"pt_BR", {"Treino", "Errado."}},      {"pl", {"Trening", "Źle."}},
        {"uk", {"Тренування", "Неправильно."}}, {"zh_CN", {"练习", "错误。"}},
        {"ja", {"練習", "不正解。"}},           {"tr", {"Alıştırma", "Yanlış."}}};
    for (const TLanguageCase& c : LanguageCases()) {
        const QString code = QString::fromLatin1(c.code);
        // The check runs while the rows are being made, so a language added to the shared table
        // without an entry here is named instead of being tested against empty strings.
        QVERIFY2(practice.contains(code), c.code);
        QTest::newRow(c.code) << code << c.scripts << practice[code].first << practice[code].second;
    }
}

void TestTranslations::practiceWindow()
{
    QFETCH(QString, language);
    QFETCH(QStringList, scripts);
    QFETCH(QString, title);
    QFETCH(QString, wrong);
    UseLanguage(language);
    TMainForm& form = MakeForm();
    form.show();
    QCOMPARE(form.PracticeItem->text(), title);
    form.PracticeItem->trigger();
    TPracticeWindow* window = form.PracticeWindow();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));
    // The window can't judge an answer before it is ready, so the question is read only after
    // that.
    QTRY_VERIFY_WITH_TIMEOUT(window->Ready(), 20000);
    QCOMPARE(window->windowTitle(), title);
    // A wrong answer, the longest of the texts that come and go.
    QList<int> numbers;
    // Reads the position back from the sentence by picking out its numbers, which works in any of
    // the languages without knowing the words around them.
    auto found = QRegularExpression(QStringLiteral("\\d+")).globalMatch(window->PositionLabel->text());
    while (found.hasNext())
        numbers << found.next().captured().toInt();
    // Guards the three index reads below, and fails if a translation adds a number to the sentence
    // or loses one.
    QCOMPARE(numbers.size(), 3);
    const TStrategy strategy;
    // The numbers are taken as own points, the other's points and the turn's points, so each
    // translation has to name them in that order. The button opposite to the better move is then
    // pressed, whatever position came up.
    const bool throwBetter = strategy.ShouldThrow(numbers[0], numbers[1], numbers[2]);
    (throwBetter ? window->PassButton : window->ThrowButton)->click();
    QVERIFY2(window->AnswerLabel->text().startsWith(wrong), qPrintable(window->AnswerLabel->text()));
    // Gives the layout a chance to make room for the answer before the sizes are read.
    QApplication::processEvents();

    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(), qPrintable(button->text()));
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isHidden())
            continue;
        // A wrapped label is measured by the height it needs at its present width, one on a single
        // line by its width. The comparison below picks the matching side.
        const int needed = label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().width();
        QVERIFY2((label->wordWrap() ? label->height() : label->width()) >= needed, qPrintable(label->text()));
    }
    QString own = QStringLiteral("\\p{Latin}\\p{Common}");
    for (const QString& script : scripts)
        own += QStringLiteral("\\p{%1}").arg(script);
    // The same pattern as in everyText: a letter that belongs neither to Latin nor to the
    // language's own scripts.
    const QRegularExpression foreign(QStringLiteral("[^%1]").arg(own) + QStringLiteral("(?<=\\p{L})"));
    for (const QString& text : TextsOf(window))
        QVERIFY2(!text.contains(foreign), qPrintable(text));
}

void TestTranslations::countsTakeTheLanguagesForms_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("said");
    // Russian's own texts too: one, a few, many, and the teens that are many.
    QTest::newRow("ru 1") << "ru" << 1 << "меньше 1 очка,";
    QTest::newRow("ru 3") << "ru" << 3 << "меньше 3 очков,";
    QTest::newRow("ru 11") << "ru" << 11 << "меньше 11 очков,";
    // 21 and 91 take the form of 1, as they end in 1, but 11 above takes the form for many.
    QTest::newRow("ru 21") << "ru" << 21 << "меньше 21 очка,";
    QTest::newRow("ru 91") << "ru" << 91 << "меньше 91 очка,";
    QTest::newRow("ru 95") << "ru" << 95 << "меньше 95 очков,";
    QTest::newRow("en 1") << "en" << 1 << "fewer than 1 point,";
    QTest::newRow("en 91") << "en" << 91 << "fewer than 91 points,";
    QTest::newRow("de 1") << "de" << 1 << "weniger als 1 Punkt haben";
    QTest::newRow("fr 91") << "fr" << 91 << "moins de 91 points,";
    QTest::newRow("pl 1") << "pl" << 1 << "mniej niż 1 punkt,";
    QTest::newRow("pl 3") << "pl" << 3 << "mniej niż 3 punkty,";
    // Polish keeps its first form for 1 alone, so 91 goes with the many here, while Russian and
    // Ukrainian treat it like 1.
    QTest::newRow("pl 91") << "pl" << 91 << "mniej niż 91 punktów,";
    QTest::newRow("uk 3") << "uk" << 3 << "менше ніж 3 очки,";
    QTest::newRow("uk 91") << "uk" << 91 << "менше ніж 91 очко,";
    QTest::newRow("uk 95") << "uk" << 95 << "менше ніж 95 очок,";
    // Japanese has one form for any number, so a single row is enough.
    QTest::newRow("ja 91") << "ja" << 91 << "両者とも 91 点未満";
}

// A text with a count takes the form the language gives that number.
void TestTranslations::countsTakeTheLanguagesForms()
{
    QFETCH(QString, language);
    QFETCH(int, count);
    QFETCH(QString, said);
    UseLanguage(language);
    // A copy, because BestRule is shared and only the limit in the sentence is to change.
    TPassRule rule = BestRule;
    rule.Race = count;
    const QString text = RuleText(rule, 0.5, 20, 0.45);
    QVERIFY2(text.contains(said), qPrintable(text));
}

void TestTranslations::percentagesInTheStatistics_data()
{
    QTest::addColumn<QString>("language");
    // A loss of 4.3 % in the summary, and the loss chart's scale under it.
    QTest::addColumn<QString>("lost");
    QTest::addColumn<QStringList>("scale");
    QTest::newRow("ru") << "ru" << "4,3 %" << QStringList{"0 %", "1 %", "2 %", "3 %", "4 %", "5 %"};
    QTest::newRow("en") << "en" << "4.3 %" << QStringList{"0 %", "1 %", "2 %", "3 %", "4 %", "5 %"};
    // German puts a no-break space before the sign and French, below, a narrow one. Italian has
    // none, and Turkish writes the sign in front of the number.
    QTest::newRow("de") << "de" << "4,3\u00a0%"
                        << QStringList{"0\u00a0%", "1\u00a0%", "2\u00a0%", "3\u00a0%", "4\u00a0%", "5\u00a0%"};
    QTest::newRow("fr") << "fr" << "4,3\u202f%"
                        << QStringList{"0\u202f%", "1\u202f%", "2\u202f%", "3\u202f%", "4\u202f%", "5\u202f%"};
    QTest::newRow("it") << "it" << "4,3%" << QStringList{"0%", "1%", "2%", "3%", "4%", "5%"};
    QTest::newRow("tr") << "tr" << "%4,3" << QStringList{"%0", "%1", "%2", "%3", "%4", "%5"};
}

// The summary and the chart write a percentage as the language does, each
// from its own catalogue entry.
void TestTranslations::percentagesInTheStatistics()
{
    QFETCH(QString, language);
    QFETCH(QString, lost);
    QFETCH(QStringList, scale);
    UseLanguage(language);
    // Declared first and therefore destroyed last: the window, the thread and the history that use
    // the file in this folder are gone before it is removed.
    QTemporaryDir dir;
    THistory history(dir.filePath(QStringLiteral("history.sqlite")));
    TStoredGame game;
    game.Ended = QDateTime::currentDateTimeUtc();
    game.Mode = TPlayMode::ComputerMaster;
    // The shortest game that will do: one throw, then the Player gives up, which ends it.
    game.Record = TGameRecord(1, TSide::Player, FinishScores);
    game.Record.AddThrow(4);
    game.Record.AddGiveUp(TSide::Player);
    // The share 0.043 has to appear as 4.3 percent in the summary and lets the chart's scale run
    // from 0 to 5 percent.
    game.PlayerLost = 0.043;
    QVERIFY(history.Add(game));
    // Opens the same file by its path, after the game has been added, so the first answer already
    // contains it.
    THistoryThread thread(history.Path());
    TStatisticsWindow window(thread);
    window.show();
    QTRY_VERIFY(window.Answered());
    QCOMPARE(window.SummaryTable->rowCount(), 1);
    // The loss stands in the last column, which is found by count and not by a fixed number.
    QCOMPARE(window.SummaryTable->item(0, window.SummaryTable->columnCount() - 1)->text(), lost);
    QCOMPARE(window.LossChart->ScaleLabels(), scale);
}

void TestTranslations::lossChartCaptions_data()
{
    QTest::addColumn<QString>("language");
    for (const TLanguageCase& c : LanguageCases())
        QTest::newRow(c.code) << QString::fromLatin1(c.code);
}

// The loss chart's captions, in every language, whole at every width the
// chart may have: wrapped onto as many lines as they need, inside the chart,
// the plot's room between them.
void TestTranslations::lossChartCaptions()
{
    QFETCH(QString, language);
    UseLanguage(language);
    // Looks a text up in the chart's own context. The default of -1 means no count, and a real
    // count picks the plural form and replaces %n.
    const auto text = [](const char* source, int n = -1) { return QCoreApplication::translate("TLossChart", source, nullptr, n); };
    const QStringList captions{
        text("Потеряно Игроком за партию против компьютера; линия — среднее за %n партий", TLossChart::AverageOver),
        text("раньше"), text("позже")};
    TLossChart chart;
    // A few losses, so that the captions are checked around a chart that has something to draw.
    chart.SetLosses({0.01, 0.043, 0.2});
    // The height stays at its minimum while the width varies. The narrowest case is the hardest,
    // as the captions then wrap onto the most lines.
    for (const int width : {chart.minimumSizeHint().width(), 425, chart.sizeHint().width()}) {
        chart.resize(width, chart.minimumSizeHint().height());
        chart.show();
        QVERIFY(QTest::qWaitForWindowExposed(&chart));
        QList<const QLabel*> shown;
        for (const QString& caption : captions) {
            const QLabel* label = nullptr;
            for (const QLabel* child : chart.findChildren<QLabel*>())
                if (child->text() == caption)
                    label = child;
            QVERIFY2(label && label->isVisible(), qPrintable(caption));
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(caption));
            QVERIFY2(chart.rect().contains(label->geometry()), qPrintable(caption));
            shown << label;
        }
        // The long caption ends above both short ones, which leaves the room between them for the
        // plot. The next check keeps the two short ones apart from each other.
        QVERIFY2(shown[0]->geometry().bottom() < shown[1]->y() && shown[0]->geometry().bottom() < shown[2]->y(),
                 qPrintable(captions[0]));
        QVERIFY2(!shown[1]->geometry().intersects(shown[2]->geometry()), qPrintable(captions[1] + captions[2]));
    }
}

void TestTranslations::everyTextAtEveryScale_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<int>("percent");
    for (const TLanguageCase& c : LanguageCases()) {
        // Each language is combined with each scale on offer, and the row's name carries both, as
        // in "de at 150 %".
        for (int percent : ScalePercents)
            QTest::addRow("%s at %d %%", c.code, percent) << QString::fromLatin1(c.code) << c.scripts << percent;
    }
}

// The windows drawn bigger keep every text in its place, the Параметры dialog
// and the computer's sign on the tool bar included.
void TestTranslations::everyTextAtEveryScale()
{
    QFETCH(QString, language);
    QFETCH(QStringList, scripts);
    QFETCH(int, percent);
    UseLanguage(language);
    TParameters parameters;
    parameters.ScalePercent = percent;
    // The form reads the scale and the computer partner when it is built, so both are stored
    // before MakeForm.
    TPreferences().SetParameters(parameters);
    TPreferences().SetComputerPartner(true);
    TMainForm& form = MakeForm();
    // Cleared right after the form has started, and the scale checked below has to come from what
    // the form took over and not from a later read.
    QSettings().clear();
    // The form and the dialog work in percent, the two boxes with a factor: 150 becomes 1.5.
    const double factor = percent / 100.0;
    QCOMPARE(form.ScalePercent(), percent);
    TAboutBox about;
    about.SetScale(factor);
    TRulesBox rules(nullptr, factor);
    // The dialog as it is at its widest: the note of a scale too big shown.
    TParametersDialog dialog(parameters, true, TStrength::Amateur, 150);
    // The last entry is taken to be the biggest scale, which brings up the note about a scale too
    // big for the screen.
    dialog.ScaleBox->setCurrentIndex(dialog.ScaleBox->count() - 1);
    form.show();
    dialog.show();
    rules.show();
    ShowScores(form);
    // Shown windows get their final sizes through events, so these must be handled before anything
    // is measured.
    QApplication::processEvents();

    QStringList misfits;
    // Collects the texts that don't fit instead of stopping at the first, so one run names them
    // all for this language and scale.
    const auto fits = [&misfits](bool fit, const QString& text) {
        if (!fit)
            misfits << text;
    };
    for (QAbstractButton* button : form.centralwidget->findChildren<QAbstractButton*>())
        fits(button->text().isEmpty() || button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
             button->text());
    for (QGroupBox* box : form.centralwidget->findChildren<QGroupBox*>())
        fits(box->fontMetrics().horizontalAdvance(box->title()) < box->width() - 16, box->title());
    for (QGroupBox* side : {form.PlayerGroupBox, form.PartnerGroupBox}) {
        for (QLabel* label : side->findChildren<QLabel*>())
            fits(label->width() >= label->sizeHint().width()
                     && label->geometry().right() < form.PlayerCurrentScores->x(),
                 label->text());
    }
    misfits << Overlaps({form.Label1, form.PlayCount, form.Balance, form.GameFinishScores});
    for (QLabel* label : form.PanelInfo->findChildren<QLabel*>())
        fits(label->width() >= label->sizeHint().width() && form.PanelInfo->rect().contains(label->geometry()),
             label->text());
    for (QAction* menu : form.MainMenu->actions())
        fits(form.MainMenu->actionGeometry(menu).right() < form.MainMenu->width(), menu->text());
    QLabel* computer = form.ToolBar->findChild<QLabel*>(QStringLiteral("ComputerLabel"));
    // Checked on its own, as the lines below use the pointer. It is visible because the computer
    // was switched on in the settings above.
    QVERIFY(computer && computer->isVisible());
    // The sign needs room for its text inside its margins, and it has to stand to the right of the
    // step button and not under it.
    fits(computer->contentsRect().width() >= computer->fontMetrics().horizontalAdvance(computer->text())
             && computer->x() > form.StepItemBtn->geometry().right(),
         computer->text());
    for (QLabel* label : about.findChildren<QLabel*>())
        fits(label->sizeHint().width() <= label->width() + 2, label->text());
    // A scroll bar whose maximum is 0 has nothing to scroll, so the whole text of the rules is on
    // view at this scale.
    fits(rules.Rules->verticalScrollBar()->maximum() == 0, rules.windowTitle());
    for (QWidget* w : dialog.findChildren<QWidget*>()) {
        // Hidden widgets are passed over, since the layout need not have given them a real size.
        if (w->isVisible() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            fits(w->width() >= w->minimumSizeHint().width(), w->accessibleName() + w->objectName());
    }
    // boundedTo takes the smaller width and the smaller height, so the result equals the dialog's
    // own size only if the dialog fits the screen both ways. One of 700 by 500 on a screen of 1280
    // by 720 stays 700 by 500.
    fits(form.screen()->availableGeometry().size().boundedTo(dialog.size()) == dialog.size(), dialog.windowTitle());
    misfits << CrampedButtons(form, {form.centralwidget});
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));

    // The new texts are the language's own.
    QString own = QStringLiteral("\\p{Latin}\\p{Common}");
    for (const QString& script : scripts)
        own += QStringLiteral("\\p{%1}").arg(script);
    const QRegularExpression foreign(QStringLiteral("[^%1]").arg(own) + QStringLiteral("(?<=\\p{L})"));
    // The sign's text and the note are added by name, so they are checked here whatever TextsOf
    // finds in the dialog.
    const QStringList texts = TextsOf(&dialog) << computer->text() << dialog.ScaleNote->text();
    for (const QString& text : texts)
        QVERIFY2(!text.contains(foreign), qPrintable(text));
}

void TestTranslations::buttonsFitAfterEveryChangeOfScale_data()
{
    QTest::addColumn<QString>("language");
    for (const TLanguageCase& c : LanguageCases())
        QTest::newRow(c.code) << QString::fromLatin1(c.code);
}

// A scale chosen in Параметры while the game runs, up or down, fits the
// buttons to their texts as a start at that scale does (German «Würfeln»).
void TestTranslations::buttonsFitAfterEveryChangeOfScale()
{
    QFETCH(QString, language);
    UseLanguage(language);
    TMainForm& form = MakeForm();
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The order goes down twice, from 200 to 125 and 100, and then up to 150. Shrinking is tested
    // as well as growing, where widths left over from the scale before could remain.
    for (int percent : {200, 125, 100, 150}) {
        // The entry is found by its percent value and then selected by the text it shows, so the
        // choice doesn't depend on how a language writes the percentage.
        QVERIFY(ChooseParameters(
            form, [percent](TParametersDialog& d) { Select(d.ScaleBox, d.ScaleBox->itemText(d.ScaleBox->findData(percent))); }));
        QCOMPARE(form.ScalePercent(), percent);
        // Measured on both sides with the die, so the bold buttons are fitted after each change as
        // well.
        const QStringList cramped = CrampedButtons(form, {form.centralwidget});
        QVERIFY2(cramped.isEmpty(), qPrintable(QStringLiteral("%1 %: ").arg(percent) + cramped.join(QStringLiteral("; "))));
    }
}

// The meta-object code included next belongs to the class above, which lives in this .cpp and has
// no header.
ZERADEZA_TEST_MAIN(TestTranslations)
#include "tst_translations.moc"
