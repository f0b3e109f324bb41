#include "Preferences.h"

#include "PrivateFiles.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <cstdlib>

namespace {

const QString Organization = QStringLiteral("Zeradeza");
const QString ComputerPartnerKey = QStringLiteral("Partner/Computer");
const QString StrengthKey = QStringLiteral("Partner/Strength");
const QString ScaleKey = QStringLiteral("Parameters/Scale");
const QString PaceKey = QStringLiteral("Parameters/Pace");
const QString AskKey = QStringLiteral("Parameters/AskBeforeGivingUp");
const QString WinnerKey = QStringLiteral("Parameters/NameWinner");
const QString EveryThrowKey = QStringLiteral("Parameters/ShowEveryThrow");
const QString SoundKey = QStringLiteral("Parameters/Sound");
const QString True = QStringLiteral("true");
const QString False = QStringLiteral("false");

QString PaceCode(TPace pace)
{
    return pace == TPace::Slow ? QStringLiteral("slow") : pace == TPace::Fast ? QStringLiteral("fast")
                                                                              : QStringLiteral("normal");
}
const QString WindowKey = QStringLiteral("Windows/");
// X11 keeps window coordinates in 16 bits.
constexpr int MaxCoordinate = 32767;

// Where QSettings keeps this application's file, honouring XDG_CONFIG_HOME and
// QSettings::setPath. A QSettings object opens its files as it is made, so the
// one that names the file must look for files that cannot be there: it is
// asked for a file one folder below the settings file itself, which every
// look-up finds missing whatever the settings path holds.
QString SettingsPath()
{
    const QString file = Organization + QLatin1Char('/') + QCoreApplication::applicationName() + QStringLiteral(".conf");
    const QString probe = QStringLiteral("probe");
    const QSettings below(QSettings::NativeFormat, QSettings::UserScope, file + QLatin1Char('/') + probe, probe);
    const QString name = below.fileName();
    const QString tail = QLatin1Char('/') + probe + QLatin1Char('/') + probe + QStringLiteral(".conf");
    return name.endsWith(tail) ? name.chopped(tail.size()) : QString();
}

} // namespace

TPreferences::TPreferences()
    : Path(SettingsPath()), FileUsable(MissingOrRegular(Path))
{
}

TPreferences::~TPreferences() = default;

QSettings& TPreferences::Settings() const
{
    if (!File)
        File = std::make_unique<QSettings>(Path, QSettings::NativeFormat);
    return *File;
}

bool TPreferences::ComputerPartner() const
{
    return Value(ComputerPartnerKey).toString() == QLatin1String("true");
}

void TPreferences::SetComputerPartner(bool on)
{
    SetValue(ComputerPartnerKey, on);
}

TStrength TPreferences::ComputerStrength() const
{
    return StrengthFromCode(Value(StrengthKey).toString().toStdString()).value_or(TStrength::Master);
}

void TPreferences::SetComputerStrength(TStrength strength)
{
    SetValue(StrengthKey, QString::fromUtf8(StrengthCode(strength)));
}

TParameters TPreferences::Parameters() const
{
    TParameters parameters;
    if (!FileUsable)
        return parameters;
    const QSettings& settings = Settings();
    if (settings.status() != QSettings::NoError)
        return parameters;
    // Only a value's exact text counts: a list, a number out of range or a
    // word of another kind leaves the default.
    const auto text = [&settings](const QString& key) { return settings.value(key).toString(); };
    for (int percent : ScalePercents) {
        if (text(ScaleKey) == QString::number(percent))
            parameters.ScalePercent = percent;
    }
    for (TPace pace : {TPace::Slow, TPace::Fast}) {
        if (text(PaceKey) == PaceCode(pace))
            parameters.Pace = pace;
    }
    parameters.AskBeforeGivingUp = text(AskKey) == True;
    parameters.NameWinner = text(WinnerKey) == True;
    parameters.ShowEveryThrow = text(EveryThrowKey) == True;
    parameters.Sound = text(SoundKey) != False;
    return parameters;
}

void TPreferences::SetParameters(const TParameters& parameters)
{
    const auto flag = [](bool on) { return on ? True : False; };
    Store({{ScaleKey, QString::number(parameters.ScalePercent)},
           {PaceKey, PaceCode(parameters.Pace)},
           {AskKey, flag(parameters.AskBeforeGivingUp)},
           {WinnerKey, flag(parameters.NameWinner)},
           {EveryThrowKey, flag(parameters.ShowEveryThrow)},
           {SoundKey, flag(parameters.Sound)}});
}

QRect TPreferences::WindowFrame(const QString& window) const
{
    // "x,y,width,height" in pixels, nothing else: far beyond any screen, or
    // empty, is as good as nothing stored.
    // Written by hand without quotes, the file gives it back as a list.
    const QVariant stored = Value(WindowKey + window);
    const QStringList parts = stored.typeId() == QMetaType::QStringList ? stored.toStringList()
                                                                        : stored.toString().split(QLatin1Char(','));
    if (parts.size() != 4)
        return {};
    int numbers[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        numbers[i] = parts[i].trimmed().toInt(&ok);
        if (!ok || std::abs(numbers[i]) > MaxCoordinate)
            return {};
    }
    if (numbers[2] <= 0 || numbers[3] <= 0)
        return {};
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void TPreferences::SetWindowFrame(const QString& window, const QRect& frame)
{
    SetValue(WindowKey + window,
             QStringLiteral("%1,%2,%3,%4").arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));
}

QVariant TPreferences::Value(const QString& key) const
{
    if (!FileUsable)
        return {};
    const QSettings& settings = Settings();
    return settings.status() == QSettings::NoError ? settings.value(key) : QVariant();
}

void TPreferences::SetValue(const QString& key, const QVariant& value)
{
    Store({{key, value}});
}

// The folder and the file are made private before QSettings writes, so they
// are never open to others, not even for a moment: it keeps the permissions
// of a file that is there, and makes folders as the umask says.
void TPreferences::Store(const QList<std::pair<QString, QVariant>>& values)
{
    if (!FileUsable)
        return;
    const QString folder = QFileInfo(Path).absolutePath();
    if (!MakePrivateFolder(folder))
        return;
    const bool writable = OwnerMayWrite(folder);
    if (writable || QFileInfo::exists(Path))
        MakePrivateFile(Path);
    if (!writable || !OwnerMayWrite(Path))
        return;
    QSettings& settings = Settings();
    for (const auto& [key, value] : values)
        settings.setValue(key, value);
    settings.sync(); // a file we cannot write costs only the memory of the choice
}
