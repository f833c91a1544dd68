// The record: a work-up or a plan saved as a PDF file with no printer at all,
// with or without the plan summary's page, checked with poppler's own tools;
// the plan summary on the calculator, against the dose tables; failures that
// leave no file behind. The screens are the real ones, driven as a surgeon
// drives them; the save dialog is Qt's own.
//
// With OCUVANCE_RECORD_COPY_TO set to a folder, each PDF saved is copied
// there to be looked at.

#include <sys/resource.h>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <csignal>
#include <memory>

#include "calculator/rules/doses.h"
#include "print/printservice.h"
#include "shell/navigator.h"
#include "shell/rules/numbers.h"
#include "standinprinters.h"
#include "support/screentest.h"

using namespace ocutest;
using ocu::Navigator;

namespace {

// A work-up walked from Home: boxes typed in order (each left with Tab),
// Enter, the answers chosen, and its Print and hand-off buttons.
struct Road {
    // Object name of the work-up screen that opens once homeButton is clicked on SBoard; walk
    // looks it up through shown, and theCalculatorShowsThePlanSummary finds it again behind the
    // calculator.
    const char* workup;
    const char* homeButton;
    // Pairs of box name and text, typed in this order; the first pair's text is also taken as the
    // patient's name when the summary is checked.
    QList<std::pair<const char*, const char*>> typed;
    const char* enter;
    QList<const char*> answers;
    const char* print;
    const char* handOff;
};

// The texts here are what later checks look for: "Asha Kumar" and "Dr Mehta" in the saved PDF, and
// "Age: 6    Sex: F    Registration no.: R-77" and the near gaze with +3 add of "20 PD" in the
// work-up's summary.
const Road kEsoRoad{"Esotropia",
                    "Command1",
                    {{"Text2", "Asha Kumar"},
                     {"Text3", "6"},
                     {"Text4", "F"},
                     {"Text5", "R-77"},
                     {"Text7", "Dr Mehta"},
                     {"Text11", "City Eye Clinic"},
                     {"D", "35"},
                     {"N", "35"},
                     {"N3", "20"},
                     {"UP", "30"},
                     {"DN", "35"}},
                    "Command2",
                    {"Option8", "Option12"},
                    "Command3",
                    "Command4"};
// Answers three questions where the eso road answers two, and its Print and hand-off buttons are
// other buttons than the eso road's; "Ravi Kumar" and "Lake Eye Hospital" are looked for in its
// PDF.
const Road kExoRoad{"Exotropia",
                    "Command2",
                    {{"Text2", "Ravi Kumar"},
                     {"Text3", "9"},
                     {"Text4", "M"},
                     {"Text5", "X-12"},
                     {"Text7", "Dr Iyer"},
                     {"Text11", "Lake Eye Hospital"},
                     {"D", "30"},
                     {"N", "28"},
                     {"UP", "40"},
                     {"DN", "10"},
                     {"N60", "30"},
                     {"N3", "39"}},
                    "Command1",
                    {"Option12", "Option18", "Option15"},
                    "Command4",
                    "Command2"};

// Any name but "Exotropia" yields the eso road, so a stray "Squint" would quietly walk the
// esotropia work-up; the Squint rows therefore take their own branch before calling this.
const Road& roadOf(const QString& workup) { return workup == QLatin1String("Exotropia") ? kExoRoad : kEsoRoad; }

// qFatal ends the whole run rather than failing one test, since nothing after it could use a
// missing screen.
QWidget* shown(const char* name) {
    QWidget* screen = Navigator::instance().find(QLatin1String(name));
    if (screen == nullptr) qFatal("%s did not open", name);
    (void)QTest::qWaitForWindowActive(screen);
    return screen;
}

// Each box gets Tab after its text so that it is left the way a user leaves it; Enter comes only
// after every box is filled, and the answers are clicked after Enter, in the road's order.
QWidget* walk(const Road& road) {
    click(control<QPushButton>(openScreen("SBoard"), road.homeButton));
    QWidget* workup = shown(road.workup);
    for (const auto& [name, text] : road.typed) {
        typeInto(control<QLineEdit>(workup, name), QLatin1String(text));
        pressTab(control<QLineEdit>(workup, name));
    }
    // The answers are radio buttons clicked after this press; clicking them earlier would come
    // before Enter in the order a surgeon follows.
    click(control<QPushButton>(workup, road.enter));
    for (const char* answer : road.answers) click(control<QRadioButton>(workup, answer));
    return workup;
}

// The work-up stays open behind the calculator, which is why the summary test can still find it by
// name after the hand-off.
QWidget* handOff(const Road& road) {
    click(control<QPushButton>(walk(road), road.handOff));
    return shown("Squint");
}

// A dose picked from the drop-down, the box then left as a user leaves it.
void dose(QWidget* calculator, const char* box, const char* item) {
    // Picking alone is not enough: the Tab that leaves the box is what the summary test waits on
    // before looking for the dose's line.
    auto* combo = control<QComboBox>(calculator, box);
    pickFromList(combo, QLatin1String(item));
    pressTab(combo);
}

// A finished plan on the calculator: the doses chosen, then the check.
QWidget* planned(const Road& road, const QList<std::pair<const char*, const char*>>& doses) {
    // Doses go in the order given, each left with Tab, and Showresult is pressed only after the
    // last one, so CTotal holds the sum of all of them.
    QWidget* calculator = handOff(road);
    for (const auto& [box, item] : doses) dose(calculator, box, item);
    click(control<QPushButton>(calculator, "Showresult"));
    return calculator;
}

// waitForPrinterList runs before the print screen is handed back, so no test touches it any
// sooner.
QWidget* printScreenFrom(QWidget* screen, const char* printButton) {
    click(control<QPushButton>(screen, printButton));
    QWidget* print = shown("Print_01");
    waitForPrinterList();
    return print;
}

// Runs a tool for up to 60 s; a start failure, timeout, crash or non-zero exit logs stderr and
// returns an empty string, so callers see no text or no matches and fail on content, not on an
// exception.
QString tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s failed: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

// points is in PDF points, 72 to the inch; rotation stays -1 when pdfinfo printed no rot line for
// the page, which the rotation checks then reject.
struct PageInfo {
    QSizeF points;
    int rotation = -1;
};

// Every page's size and rotation as pdfinfo reads them.
QList<PageInfo> pagesOf(const QString& pdf) {
    const QString info = tool(QStringLiteral("pdfinfo"), {QStringLiteral("-f"), QStringLiteral("1"),
                                                          QStringLiteral("-l"), QStringLiteral("99"), pdf});
    QList<PageInfo> pages;
    // MultilineOption lets ^ match at every line start of pdfinfo's output rather than only at its
    // beginning.
    static const QRegularExpression size(QStringLiteral("^Page\\s+(\\d+) size:\\s+([\\d.]+) x ([\\d.]+) pts"),
                                         QRegularExpression::MultilineOption);
    static const QRegularExpression rot(QStringLiteral("^Page\\s+(\\d+) rot:\\s+(\\d+)"),
                                        QRegularExpression::MultilineOption);
    // Sizes are appended in output order, so the list index follows the order of the lines rather
    // than the captured page number; the rot lines below index by the captured number.
    for (auto it = size.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        pages.append({QSizeF(m.captured(2).toDouble(), m.captured(3).toDouble())});
    }
    for (auto it = rot.globalMatch(info); it.hasNext();) {
        const auto m = it.next();
        // For "Page    2 rot:  0", page is 1 and pages[1].rotation becomes 0; a rot line for a
        // page with no size line is ignored.
        const int page = m.captured(1).toInt() - 1;
        if (page >= 0 && page < pages.size()) pages[page].rotation = m.captured(2).toInt();
    }
    return pages;
}

// The images of the PDF that cover half their page or more both ways: a
// screen drawn as a picture instead of as text and drawings. (The style
// draws a frame from small cached images stretched along its sides, a wide
// frame's as wide as the frame; they are no such thing.)
QStringList largeImages(const QString& pdf, const QList<PageInfo>& pages) {
    // pdfimages -list prints two header lines, which mid(2) skips; a blank trailing row has fewer
    // than 14 columns and is skipped too.
    const QString list = tool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), pdf});
    QStringList large;
    for (const QString& row : list.split(QLatin1Char('\n')).mid(2)) {
        const QStringList c = row.simplified().split(QLatin1Char(' '));
        if (c.size() < 14) continue;
        // Columns follow pdfimages' header: page, num, type, width, height, …, object, ID, x-ppi,
        // y-ppi; "object ID" takes two columns, which puts x-ppi at 12 and y-ppi at 13.
        const int page = c[0].toInt() - 1;
        // Pixels divided by pixels per inch, times 72, gives points: 1200 px at 150 ppi is 8 in,
        // or 576 pt, over half of an A4 landscape page's 841.89 pt width.
        const double widthPt = c[3].toDouble() / c[12].toDouble() * 72;
        const double heightPt = c[4].toDouble() / c[13].toDouble() * 72;
        if (page < 0 || page >= pages.size()) continue;
        // Only an image at least half the page in both directions counts, so a long thin frame
        // strip as wide as the frame is not reported.
        if (widthPt >= pages[page].points.width() / 2 && heightPt >= pages[page].points.height() / 2) large << row;
    }
    return large;
}

// Renders one page at 50 dpi into folder/pageN.png, where -singlefile leaves the page number off
// the name; an A4 landscape page comes out at about 585 x 413 px, and a failed render gives a null
// image, which callers check.
QImage rendered(const QString& pdf, int page, const QString& folder) {
    const QString stem = QDir(folder).filePath(QStringLiteral("page%1").arg(page));
    tool(QStringLiteral("pdftoppm"), {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                                      QString::number(page), QStringLiteral("-r"), QStringLiteral("50"),
                                      QStringLiteral("-png"), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png"));
}

// Sums the channel differences and ignores alpha: (250,120,10) against (255,128,0) gives 5 + 8 +
// 10 = 23, under 60, so it counts as near.
bool near(const QColor& a, const QColor& b) {
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue()) < 60;
}

// The banner's orange circle stands at the top left of an upright screen.
bool orangeAtTopLeft(const QImage& page, const QRect& inked) {
    for (int y = inked.top(); y < inked.top() + inked.height() / 12; ++y) {
        for (int x = inked.left(); x < inked.left() + inked.width() / 12; ++x) {
            if (near(page.pixelColor(x, y), QColor(255, 128, 0))) return true;
        }
    }
    return false;
}

// Hidden and system entries are listed too, so a dot-file left behind by a failed or cancelled
// save still makes a folder count as not empty; "." and ".." are left out.
QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// Maps a drop-down's object name to its DoseBox; a name missing from the table gets QHash::value's
// default-constructed DoseBox, not an error.
ocu::calc::DoseBox doseBoxNamed(const QString& name) {
    using ocu::calc::DoseBox;
    // clang-format off
    static const QHash<QString, DoseBox> boxes = {
        {"cmbLRrec_R", DoseBox::LRrec_R}, {"cmbLRrec_L", DoseBox::LRrec_L}, {"cmbMRres_R", DoseBox::MRres_R},
        {"cmbMRres_L", DoseBox::MRres_L}, {"cmbLRres_R", DoseBox::LRres_R}, {"cmbLRres_L", DoseBox::LRres_L},
        {"cmbMRrec_R", DoseBox::MRrec_R}, {"cmbMRrec_L", DoseBox::MRrec_L}};
    return boxes.value(name);
}

// Builds the expected summary line from the dose table itself, so the checks follow the table's
// figures; the two leading spaces are the summary's indent, and an item missing from the table
// ends the run.
QString lineOf(ocu::calc::DoseBox box, const char* eye, const char* muscle, const char* item) {
    const auto pd = ocu::calc::doseResponse(box, item);
    if (!pd) qFatal("%s is not a row of its table", item);
    // leadingNumber and formatNumber turn the table's entry into the printed figure, giving a line
    // such as "  OD medial rectus recession 5.0 mm: … PD".
    return QStringLiteral("  %1 %2 %3: %4 PD").arg(QLatin1String(eye), QLatin1String(muscle), QLatin1String(item),
                                                  QString::fromStdString(ocu::formatNumber(ocu::leadingNumber(*pd))));
}

// Keeps a copy of a saved PDF where the environment asks for one.
void keepCopy(const QString& pdf) {
    // With the variable unset or empty, nothing is copied.
    const QString folder = qEnvironmentVariable("OCUVANCE_RECORD_COPY_TO");
    if (folder.isEmpty()) return;
    const QString copy = QDir(folder).filePath(QFileInfo(pdf).fileName());
    // The old copy is removed first because QFile::copy does not overwrite an existing file; a
    // failed copy is ignored, since it is only for looking at.
    QFile::remove(copy);
    QFile::copy(pdf, copy);
}

// A limit on the size of files makes writing fail as a full disk does, for
// any user, root included; the signal it would send is ignored meanwhile.
class FullDisk {
public:
    // Only the soft limit is lowered, leaving the hard one as it was; without ignoring SIGXFSZ,
    // the first write past the limit would end the whole test process instead of making that write
    // fail.
    explicit FullDisk(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &before_);
        previous_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    // clang-format on
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before_);
        std::signal(SIGXFSZ, previous_);
    }
    // Copies are deleted, because two owners would each restore the limit and the handler on
    // destruction.
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    // The limit in force before construction, both soft and hard, restored whole by the
    // destructor.
    rlimit before_{};
    void (*previous_)(int) = nullptr;
};

}  // namespace

// Each slot drives real screens from Home; init and cleanup give every test a fresh scratch
// folder, an empty Documents, the starting locale and an emptied printer bench.
class RecordTest : public QObject {
    Q_OBJECT
private slots:
    // Runs once before every test; a QSKIP here skips the whole class, since each PDF check needs
    // one of the four poppler tools.
    void initTestCase() {
        registerScreens();
        for (const char* needed : {"pdfinfo", "pdftotext", "pdfimages", "pdftoppm"}) {
            if (QStandardPaths::findExecutable(QLatin1String(needed)).isEmpty()) {
                QSKIP(qPrintable(QStringLiteral("%1 (poppler-utils) is not installed").arg(QLatin1String(needed))));
            }
        }
        // A home of the test's own, so that the proposed folder is known and empty.
        QVERIFY(home_.isValid());
        // With HOME on the temporary folder and XDG_CONFIG_HOME unset, Qt's Documents location
        // resolves to home_/Documents, not the user's own; the QCOMPARE below confirms it.
        qputenv("HOME", QFile::encodeName(home_.path()));
        qunsetenv("XDG_CONFIG_HOME");
        QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Documents")));
        documents_ = QDir(home_.path()).filePath(QStringLiteral("Documents"));
        QCOMPARE(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), documents_);
        // The locale at start, restored before and after each test because the Letter rows change
        // the default.
        locale_ = QLocale();
        // No printer at all: saving must not need one.
        bench_ = std::make_shared<PrinterBench>();
        ocu::PrintService::instance().usePrinters(std::make_unique<StandInPrinters>(bench_));
    }
    void init() {
        QLocale::setDefault(locale_);
        bench_->installed.clear();
        bench_->defaultName.clear();
        bench_->jobs.clear();
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
    }
    // Screens are closed first, then the scratch folder is deleted with its files; only files are
    // removed from Documents, since QFile::remove cannot remove a folder.
    void cleanup() {
        closeAllScreens();
        scratch_.reset();
        QLocale::setDefault(locale_);
        for (const QString& entry : entriesOf(documents_)) QFile::remove(QDir(documents_).filePath(entry));
    }

    void thePrintScreenOffersSavingAndTheSummary() {
        MessageAnswerer answerer;
        QWidget* print = printScreenFrom(walk(kEsoRoad), kEsoRoad.print);
        auto* box = control<QCheckBox>(print, "chkPlanSummary");
        auto* save = control<QPushButton>(print, "cmdSavePdf");
        QCOMPARE(box->text(), QStringLiteral("Add plan summary"));
        QCOMPARE(save->text(), QStringLiteral("Save As PDF..."));
        QVERIFY(!box->isChecked());
        // Right of the printer frame, under the request, above the actions.
        const QRect frame1 = control<QWidget>(print, "Frame1")->geometry();
        const QRect request = control<QWidget>(print, "Label3")->geometry();
        const QRect frame2 = control<QWidget>(print, "Frame2")->geometry();
        // The casts give the initializer list one element type, QWidget*, for both controls.
        for (const QWidget* added : {static_cast<QWidget*>(box), static_cast<QWidget*>(save)}) {
            QVERIFY(added->isVisible() && added->isEnabled());
            QVERIFY(added->x() > frame1.right());
            QVERIFY(added->y() > request.bottom());
            QVERIFY(added->geometry().bottom() < frame2.top());
            QVERIFY(added->geometry().right() <= print->width());
        }
        QVERIFY(save->y() > box->geometry().bottom());
    }

    // Each printable screen, alone and with its summary, on A4 and on Letter.
    void savesThePageAsAPdf_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<bool>("withSummary");
        QTest::addColumn<QString>("paper");
        QTest::addColumn<QStringList>("texts");
        for (const char* paper : {"A4", "Letter"}) {
            for (bool summary : {false, true}) {
                // For a ticked Letter row the tail reads " with summary on Letter", naming the row
                // "Squint with summary on Letter".
                const QString tail =
                    QString::fromLatin1(summary ? " with summary on %1" : " on %1").arg(QLatin1String(paper));
                QTest::addRow("Esotropia%s", qPrintable(tail))
                    << "Esotropia" << summary << paper << QStringList{"Asha Kumar", "Dr Mehta"};
                QTest::addRow("Exotropia%s", qPrintable(tail))
                    << "Exotropia" << summary << paper << QStringList{"Ravi Kumar", "Lake Eye Hospital"};
                QTest::addRow("Squint%s", qPrintable(tail))
                    << "Squint" << summary << paper << QStringList{"Asha Kumar", "B/L MR Recession"};
            }
        }
    }
    void savesThePageAsAPdf() {
        QFETCH(QString, screen);
        QFETCH(bool, withSummary);
        QFETCH(QString, paper);
        QFETCH(QStringList, texts);
        // Letter rows make US English the default locale; the page sizes checked below expect
        // Letter paper to follow from that.
        if (paper == QLatin1String("Letter")) QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        // Portrait sizes in points: A4 is 210 x 297 mm, or 595.276 x 841.89 pt; Letter is 8.5 x 11
        // in, or 612 x 792 pt.
        const QSizeF portrait = paper == QLatin1String("A4") ? QSizeF(595.276, 841.89) : QSizeF(612, 792);
        MessageAnswerer answerer;
        QWidget* printed = nullptr;
        QWidget* print = nullptr;
        if (screen == QLatin1String("Squint")) {
            // The Squint rows print the calculator after a two-dose eso plan, so it has a patient
            // and doses to show.
            printed = planned(kEsoRoad, {{"cmbMRrec_R", "5.0 mm"}, {"cmbMRrec_L", "4.5 mm"}});
            print = printScreenFrom(printed, "Command4");
        } else {
            printed = walk(roadOf(screen));
            print = printScreenFrom(printed, roadOf(screen).print);
        }
        // Grabbed before saving so that the comparison after saving shows the save changed nothing
        // on the screen.
        const QImage before = printed->grab().toImage();
        if (withSummary) click(control<QCheckBox>(print, "chkPlanSummary"));
        const QString pdf = QDir(scratch_->path()).filePath(screen + QStringLiteral(".pdf"));
        SaveDialogAnswerer dialog(pdf);
        click(control<QPushButton>(print, "cmdSavePdf"));
        // Any message box raised during the save fails the row and shows its text.
        QVERIFY2(answerer.texts().isEmpty(), qPrintable(answerer.texts().join(u'|')));
        // Exactly one proposal means the save dialog was opened once for the one press.
        QCOMPARE(dialog.proposals().size(), 1);
        // On failure, the scratch folder's listing shows what was written instead.
        QVERIFY2(QFileInfo::exists(pdf), qPrintable(entriesOf(scratch_->path()).join(u' ')));
        keepCopy(pdf);
        // The screen is left as it was, and the print screen stays.
        QCOMPARE(printed->grab().toImage(), before);
        QVERIFY(print->isVisible());

        // One page, or two with the summary; the screen's page lies on its
        // side for the wide screen, the summary's stands; neither is rotated.
        const QList<PageInfo> pages = pagesOf(pdf);
        QCOMPARE(pages.size(), withSummary ? 2 : 1);
        // The first page's width must match the paper's long side within 1 pt, and its height the
        // short side: 841.89 x 595.276 for A4.
        QVERIFY2(qAbs(pages[0].points.width() - portrait.height()) < 1 &&
                     qAbs(pages[0].points.height() - portrait.width()) < 1,
                 qPrintable(QStringLiteral("%1 x %2").arg(pages[0].points.width()).arg(pages[0].points.height())));
        if (withSummary) {
            QVERIFY(qAbs(pages[1].points.width() - portrait.width()) < 1 &&
                    qAbs(pages[1].points.height() - portrait.height()) < 1);
        }
        // Landscape comes from the page size itself, not from a rotation, so every page must
        // report rot 0; a page with no rot line keeps -1 and fails.
        for (const PageInfo& page : pages) QCOMPARE(page.rotation, 0);

        // Text as text, drawings as drawings.
        const QString text = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        for (const QString& expected : texts) QVERIFY2(text.contains(expected), qPrintable(expected + u'\n' + text));
        // The frame's credit line is text too.
        QVERIFY2(text.contains(QStringLiteral("All rights reserved.")), qPrintable(text));
        if (withSummary) {
            // -f 2 with no -l reads from the second page to the end, so only the summary's text is
            // searched.
            const QString summary = tool(QStringLiteral("pdftotext"),
                                         {QStringLiteral("-f"), QStringLiteral("2"), pdf, QStringLiteral("-")});
            for (const QString& expected :
                 QStringList{QStringLiteral("Plan summary"), QStringLiteral("Patient: ") + texts[0],
                             QStringLiteral("Surgeon:")}) {
                QVERIFY2(summary.contains(expected), qPrintable(expected + u'\n' + summary));
            }
        }
        // Any image half the page or more in both directions fails the row, as that would be the
        // screen drawn as a picture.
        const QStringList large = largeImages(pdf, pages);
        QVERIFY2(large.isEmpty(), qPrintable(large.join(u'\n')));

        // Upright when drawn: the banner's circles at the top left, the
        // screen's shape, filling the page's width or height.
        const QImage first = rendered(pdf, 1, scratch_->path());
        QVERIFY(!first.isNull());
        // Rendered upright, the screen's page must come out wider than tall.
        QVERIFY(first.width() > first.height());
        const QRect inked = inkedArea(first);
        QVERIFY(!inked.isEmpty());
        const double ratio = double(printed->width()) / printed->height();
        // The inked area's shape must be within 3% of the screen's: a screen of 800 x 600 has a
        // ratio of 1.333, so the inked ratio must lie between about 1.293 and 1.373.
        QVERIFY2(qAbs(double(inked.width()) / inked.height() - ratio) < 0.03 * ratio,
                 qPrintable(QStringLiteral("%1 x %2").arg(inked.width()).arg(inked.height())));
        // More than 80% of either the width or the height, since a scaled page fills only one
        // direction whenever the shapes differ.
        QVERIFY(inked.width() > first.width() * 0.8 || inked.height() > first.height() * 0.8);
        QVERIFY(orangeAtTopLeft(first, inked));
        if (withSummary) {
            const QImage second = rendered(pdf, 2, scratch_->path());
            QVERIFY(second.height() > second.width());
            const QRect lines = inkedArea(second);
            // The lines start at the top margin, from the left margin.
            QVERIFY(!lines.isEmpty());
            // At 50 dpi an A4 summary page is about 413 x 585 px, so the text must start within
            // roughly 58 px of the top and 41 px of the left.
            QVERIFY(lines.top() < second.height() / 10);
            QVERIFY(lines.left() < second.width() / 10);
        }
    }

    // A deviation of 35 PD against doses that sum to 32.5 PD leaves 2.5 PD, which must show as an
    // under-correction on the summary page.
    void theSavedSummaryOfAFinishedEsoRoadHoldsThePlan() {
        MessageAnswerer answerer;
        QWidget* calculator = planned(kEsoRoad, {{"cmbMRrec_R", "5.0 mm"}, {"cmbMRrec_L", "4.5 mm"}});
        QWidget* print = printScreenFrom(calculator, "Command4");
        click(control<QCheckBox>(print, "chkPlanSummary"));
        const QString pdf = QDir(scratch_->path()).filePath(QStringLiteral("plan.pdf"));
        SaveDialogAnswerer dialog(pdf);
        click(control<QPushButton>(print, "cmdSavePdf"));
        keepCopy(pdf);
        const QString text =
            tool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("2"), pdf, QStringLiteral("-")});
        using ocu::calc::DoseBox;
        // The total is read from the calculator, checked against 32.5, and then used to build the
        // expected total line.
        const QString total = control<QLineEdit>(calculator, "CTotal")->text();
        QCOMPARE(total, QStringLiteral("32.5"));
        // The dose lines are trimmed so the match does not hinge on pdftotext keeping the
        // two-space indent.
        for (const QString& line :
             {QStringLiteral("Patient: Asha Kumar"),
              lineOf(DoseBox::MRrec_R, "OD", "medial rectus recession", "5.0 mm").trimmed(),
              lineOf(DoseBox::MRrec_L, "OS", "medial rectus recession", "4.5 mm").trimmed(),
              QStringLiteral("Total correction: %1 PD").arg(total), QStringLiteral("Deviation: 35 PD"),
              QStringLiteral("Residual (deviation - total): 2.5 PD, under-correction")}) {
            QVERIFY2(text.contains(line), qPrintable(line + u'\n' + text));
        }
    }

    // The summary on the calculator, with the figures of the dose tables and
    // the calculator's own total, as the doses are chosen and checked.
    void theCalculatorShowsThePlanSummary_data() {
        // Data rows give the work-up, the drop-downs to set, the items picked, the eye and muscle
        // for each, the expected total and the residual text.
        QTest::addColumn<QString>("workup");
        QTest::addColumn<QStringList>("boxes");
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<QStringList>("lines");  // eye and muscle of each box
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("residual");
        // Both eyes at 5.0 mm reach the esotropia road's deviation of 35 exactly, so the residual
        // is 0 PD; at 5.0 and 4.5 mm the total is 32.5 and 35 - 32.5 leaves 2.5 PD.
        QTest::newRow("eso, centred") << "Esotropia" << QStringList{"cmbMRrec_R", "cmbMRrec_L"}
                                      << QStringList{"5.0 mm", "5.0 mm"}
                                      << QStringList{"OD medial rectus recession", "OS medial rectus recession"} << "35"
                                      << "0 PD";
        QTest::newRow("eso, under-corrected")
            << "Esotropia" << QStringList{"cmbMRrec_R", "cmbMRrec_L"} << QStringList{"5.0 mm", "4.5 mm"}
            << QStringList{"OD medial rectus recession", "OS medial rectus recession"} << "32.5"
            << "2.5 PD, under-correction";
        // The exotropia road's deviation is 30: 6.0 mm twice totals 30, leaving 0 PD, and 5.0 mm
        // twice totals 20, leaving 30 - 20 = 10 PD.
        QTest::newRow("exo, centred") << "Exotropia" << QStringList{"cmbLRrec_R", "cmbLRrec_L"}
                                      << QStringList{"6.0 mm", "6.0 mm"}
                                      << QStringList{"OD lateral rectus recession", "OS lateral rectus recession"}
                                      << "30"
                                      << "0 PD";
        QTest::newRow("exo, under-corrected")
            << "Exotropia" << QStringList{"cmbLRrec_R", "cmbLRrec_L"} << QStringList{"5.0 mm", "5.0 mm"}
            << QStringList{"OD lateral rectus recession", "OS lateral rectus recession"} << "20"
            << "10 PD, under-correction";
    }
    void theCalculatorShowsThePlanSummary() {
        QFETCH(QString, workup);
        QFETCH(QStringList, boxes);
        QFETCH(QStringList, items);
        QFETCH(QStringList, lines);
        QFETCH(QString, total);
        QFETCH(QString, residual);
        MessageAnswerer answerer;
        const Road& road = roadOf(workup);
        QWidget* calculator = handOff(road);
        // Looked up right after the hand-off, while the work-up still stands behind the
        // calculator; its labels are read later for the diagnosis and AC/A lines.
        QWidget* behind = Navigator::instance().find(QLatin1String(road.workup));
        auto* summary = control<QPlainTextEdit>(calculator, "txtPlanSummary");
        // Read-only and empty until a dose is chosen; each dose's line is then checked right after
        // its Tab.
        QVERIFY(summary->isReadOnly());
        QVERIFY(summary->toPlainText().isEmpty());

        // Each dose reaches the summary as soon as its box is left.
        for (qsizetype i = 0; i < boxes.size(); ++i) {
            dose(calculator, qPrintable(boxes[i]), qPrintable(items[i]));
            // The first two characters are the eye, such as "OD"; mid(3) skips the space and
            // leaves the muscle.
            const QString line = lineOf(doseBoxNamed(boxes[i]), qPrintable(lines[i].left(2)),
                                        qPrintable(lines[i].mid(3)), qPrintable(items[i]));
            QVERIFY2(summary->toPlainText().split(u'\n').contains(line),
                     qPrintable(line + u'\n' + summary->toPlainText()));
        }
        click(control<QPushButton>(calculator, "Showresult"));
        // The total is compared both on the calculator's CTotal box and as the summary's "Total
        // correction" line.
        QCOMPARE(control<QLineEdit>(calculator, "CTotal")->text(), total);
        const QStringList shown = summary->toPlainText().split(u'\n');
        QVERIFY2(shown.contains(QStringLiteral("Total correction: %1 PD").arg(total)), qPrintable(shown.join(u'\n')));
        QVERIFY2(shown.contains(QStringLiteral("Residual (deviation - total): ") + residual),
                 qPrintable(shown.join(u'\n')));
        // The box shows the plan from its first line on.
        int planLine = 0;
        // If no line starts the plan, planLine ends at the line count and findBlockByNumber gives
        // an invalid block, which fails the check below.
        while (planLine < shown.size() && !shown[planLine].startsWith(QLatin1String("Plan, non-fixing eye: ")))
            ++planLine;
        const QTextBlock plan = summary->document()->findBlockByNumber(planLine);
        QVERIFY(plan.isValid());
        QTextCursor atPlan(plan);
        const QRect line = summary->cursorRect(atPlan);
        // The top of the plan's first line must sit in the top third of the viewport, not scrolled
        // off above it or pushed far down.
        QVERIFY2(line.top() >= 0 && line.top() < summary->viewport()->height() / 3,
                 qPrintable(QStringLiteral("the plan's first line is at %1 of %2")
                                .arg(line.top())
                                .arg(summary->viewport()->height())));
        // The work-up behind the calculator, as it wrote itself.
        const char* diagnosis = workup == QLatin1String("Esotropia") ? "Label2" : "Label9";
        const char* aca = workup == QLatin1String("Esotropia") ? "Label1" : "Label24";
        const QString written = control<QLabel>(behind, diagnosis)->text().trimmed();
        QVERIFY(!written.isEmpty());
        QVERIFY(shown.contains(QStringLiteral("Work-up: ") + workup));
        QVERIFY(shown.contains(QStringLiteral("Diagnosis: ") + written));
        QVERIFY(shown.contains(QStringLiteral("AC/A class: ") + control<QLabel>(behind, aca)->text().trimmed()));
        // The road's first typed text is the patient's name.
        QVERIFY(shown.contains(QStringLiteral("Patient: ") + QLatin1String(road.typed.first().second)));
        // Read to its end from the keyboard.
        click(summary);
        // Ctrl+End puts the cursor on the last block; its rectangle lying inside the viewport
        // shows the box scrolled to reach it.
        QTest::keyClick(summary, Qt::Key_End, Qt::ControlModifier);
        const QTextCursor end = summary->textCursor();
        QCOMPARE(end.blockNumber(), int(shown.size()) - 1);
        QVERIFY(summary->viewport()->rect().contains(summary->cursorRect(end)));
        QVERIFY(answerer.texts().isEmpty());
    }

    void theSummaryCoversNoOtherControl_data() {
        // Checked both on a calculator opened bare from Home and on one reached by the eso
        // hand-off with one dose chosen.
        QTest::addColumn<bool>("handedOff");
        QTest::newRow("opened from Home") << false;
        QTest::newRow("after the eso hand-off") << true;
    }
    void theSummaryCoversNoOtherControl() {
        QFETCH(bool, handedOff);
        MessageAnswerer answerer;
        QWidget* calculator = handedOff ? planned(kEsoRoad, {{"cmbMRrec_R", "5.0 mm"}}) : openScreen("Squint");
        auto* summary = control<QPlainTextEdit>(calculator, "txtPlanSummary");
        QVERIFY(summary->isVisible());
        // The summary's rectangle in calculator coordinates, so it can be compared with every
        // other control's rectangle in the same coordinates.
        const QRect area(summary->mapTo(calculator, QPoint(0, 0)), summary->size());
        QVERIFY(calculator->rect().contains(area));
        // Below the patterns, above the navigation buttons.
        QVERIFY(area.top() > control<QWidget>(calculator, "Frame5")->geometry().bottom());
        QVERIFY(area.bottom() < control<QWidget>(calculator, "Frame7")->geometry().top());
        int others = 0;
        for (QWidget* other : calculator->findChildren<QWidget*>()) {
            // The summary's own children, such as its viewport and scroll bars, and controls
            // hidden in the calculator are skipped.
            if (other == summary || summary->isAncestorOf(other) || !other->isVisibleTo(calculator)) continue;
            const QRect at(other->mapTo(calculator, QPoint(0, 0)), other->size());
            QVERIFY2(!at.intersects(area), qPrintable(other->objectName() + QStringLiteral(" is covered")));
            ++others;
        }
        // More than 50 controls compared shows that the loop really checked the screen rather than
        // passing on an empty list.
        QVERIFY(others > 50);
    }

    // "Print" sends exactly the screen's page unless the summary is asked
    // for; then the summary's page follows, the one the calculator shows.
    void printingAddsTheSummaryPageOnlyWhenTicked() {
        MessageAnswerer answerer;
        bench_->installed = {QStringLiteral("Office")};
        bench_->defaultName = QStringLiteral("Office");
        ocu::PrintService::instance().usePrinters(std::make_unique<StandInPrinters>(bench_));
        QWidget* calculator = planned(kEsoRoad, {{"cmbMRrec_R", "5.0 mm"}, {"cmbMRrec_L", "5.0 mm"}});
        QWidget* print = printScreenFrom(calculator, "Command4");
        // Command2 is pressed twice, unticked then ticked, so jobs[0] must be the screen alone and
        // jobs[1] the screen with the summary.
        click(control<QPushButton>(print, "Command2"));
        click(control<QCheckBox>(print, "chkPlanSummary"));
        click(control<QPushButton>(print, "Command2"));
        QVERIFY(answerer.texts().isEmpty());
        QCOMPARE(bench_->jobs.size(), 2);
        QCOMPARE(bench_->jobs[0].pages.size(), 1);
        QVERIFY(bench_->jobs[0].summary.isEmpty());
        QCOMPARE(bench_->jobs[1].pages.size(), 2);
        // The printed summary's lines, joined, must equal the calculator's box text exactly.
        QCOMPARE(bench_->jobs[1].summary.join(u'\n'),
                 control<QPlainTextEdit>(calculator, "txtPlanSummary")->toPlainText());
        // The two jobs' page fields must compare equal, so ticking the summary changes nothing on
        // the screen's page.
        QCOMPARE(bench_->jobs[1].page, bench_->jobs[0].page);
        const QImage& second = bench_->jobs[1].pages[1];
        // The summary page stands upright and carries ink.
        QVERIFY(second.height() > second.width());
        QVERIFY(!inkedArea(second).isEmpty());
    }

    // Before any hand-off, the work-up's summary holds what the work-up has.
    void aWorkupsSummaryHoldsTheWorkup() {
        MessageAnswerer answerer;
        bench_->installed = {QStringLiteral("Office")};
        bench_->defaultName = QStringLiteral("Office");
        ocu::PrintService::instance().usePrinters(std::make_unique<StandInPrinters>(bench_));
        QWidget* eso = walk(kEsoRoad);
        QWidget* print = printScreenFrom(eso, kEsoRoad.print);
        click(control<QCheckBox>(print, "chkPlanSummary"));
        click(control<QPushButton>(print, "Command2"));
        QCOMPARE(bench_->jobs.size(), 1);
        const QStringList& summary = bench_->jobs[0].summary;
        // Text1 may be left empty on this road; the expected pattern line is then "not recorded",
        // otherwise the letter followed by " Patterns".
        const QString letter = control<QLineEdit>(eso, "Text1")->text();
        const QString pattern =
            letter.isEmpty() ? QStringLiteral("not recorded") : letter + QStringLiteral(" Patterns");
        for (const QString& line :
             {QStringLiteral("Patient: Asha Kumar"), QStringLiteral("Age: 6    Sex: F    Registration no.: R-77"),
              QStringLiteral("Work-up: Esotropia"), QStringLiteral("  Near gaze with +3 sph add: 20 PD"),
              QStringLiteral("Diagnosis: ") + control<QLabel>(eso, "Label2")->text().trimmed(),
              QStringLiteral("AC/A class: ") + control<QLabel>(eso, "Label1")->text().trimmed(),
              QStringLiteral("Pattern: ") + pattern,
              QStringLiteral("Surgical option chosen: 1, ") + control<QLabel>(eso, "Label19")->text().trimmed(),
              QStringLiteral("Plan: not yet made on the amount calculator")}) {
            QVERIFY2(summary.contains(line), qPrintable(line + u'\n' + summary.join(u'\n')));
        }
        // Two pages: the work-up's screen and its summary.
        QCOMPARE(bench_->jobs[0].pages.size(), 2);
    }

    void theDialogProposesScreenPatientAndDate_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("patient");
        QTest::addColumn<QString>("name");
        // The proposed name is the screen, a hyphen and the patient, with a slash turned into an
        // underscore; with no patient it is the screen alone.
        QTest::newRow("eso work-up") << "Esotropia"
                                     << "Asha Kumar"
                                     << "Esotropia - Asha Kumar";
        QTest::newRow("exo work-up, a slash in the name") << "Exotropia"
                                                          << "Kumar/Ravi"
                                                          << "Exotropia - Kumar_Ravi";
        QTest::newRow("calculator without a patient") << "Squint"
                                                      << ""
                                                      << "Squint";
    }
    void theDialogProposesScreenPatientAndDate() {
        QFETCH(QString, screen);
        QFETCH(QString, patient);
        QFETCH(QString, name);
        MessageAnswerer answerer;
        QWidget* printed = nullptr;
        QWidget* print = nullptr;
        if (screen == QLatin1String("Squint")) {
            // The calculator is opened directly, with no patient typed anywhere.
            printed = openScreen("Squint");
            print = printScreenFrom(printed, "Command4");
        } else {
            // Work-ups are opened directly, not walked, and only the name box is filled.
            printed = openScreen(qPrintable(screen));
            auto* box = control<QLineEdit>(printed, "Text2");
            typeInto(box, patient);
            print = printScreenFrom(printed, roadOf(screen).print);
        }
        // The user types a name of their own, without the suffix.
        const QString typed = QDir(scratch_->path()).filePath(QStringLiteral("record"));
        SaveDialogAnswerer dialog(typed);
        click(control<QPushButton>(print, "cmdSavePdf"));
        QCOMPARE(dialog.titles(), QStringList{QStringLiteral("Save As PDF")});
        QCOMPARE(dialog.filters(), QStringList{QStringLiteral("PDF (*.pdf)")});
        // The date is taken after the dialog closes, in the yyyy-MM-dd form of the proposal, such
        // as "Esotropia - Asha Kumar - " followed by that date and ".pdf", in Documents.
        const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
        QCOMPARE(dialog.proposals(),
                 QStringList{QDir(documents_).filePath(QStringLiteral("%1 - %2.pdf").arg(name, today))});
        // The typed name has no suffix, and the only file written must be record.pdf, so ".pdf" is
        // added.
        QCOMPARE(entriesOf(scratch_->path()), QStringList{QStringLiteral("record.pdf")});
        QVERIFY(answerer.texts().isEmpty());
        QCOMPARE(pagesOf(typed + QStringLiteral(".pdf")).size(), 1);
    }

    // A summary longer than a page goes on over as many pages as it takes,
    // each upright, and the proposed name stays one a folder can hold.
    void aLongSummaryGoesOnToMorePages() {
        MessageAnswerer answerer;
        QWidget* eso = openScreen("Esotropia");
        auto* name = control<QLineEdit>(eso, "Text2");
        QString pasted;
        // 2000 words of "Kumar0 " through "Kumar1999 " make about 18,900 characters, far over a
        // 255-byte file name and long enough to need several summary pages.
        for (int i = 0; i < 2000; ++i) pasted += QStringLiteral("Kumar%1 ").arg(i);
        QGuiApplication::clipboard()->setText(pasted);
        click(name);
        // Pasted rather than typed, and compared whole afterwards, so the box is known to hold the
        // full text.
        QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(name->text(), pasted);
        QWidget* print = printScreenFrom(eso, kEsoRoad.print);
        click(control<QCheckBox>(print, "chkPlanSummary"));
        const QString pdf = QDir(scratch_->path()).filePath(QStringLiteral("long.pdf"));
        SaveDialogAnswerer dialog(pdf);
        click(control<QPushButton>(print, "cmdSavePdf"));
        keepCopy(pdf);
        QVERIFY(answerer.texts().isEmpty());
        QCOMPARE(dialog.proposals().size(), 1);
        // The proposed file name must fit in 255 bytes of UTF-8, the usual file-name limit of
        // Linux file systems, even though the patient's name is far longer.
        QVERIFY(QFileInfo(dialog.proposals().first()).fileName().toUtf8().size() <= 255);
        const QList<PageInfo> pages = pagesOf(pdf);
        // More than two pages: the screen's page plus at least two pages of summary.
        QVERIFY2(pages.size() > 2, qPrintable(QString::number(pages.size())));
        for (qsizetype i = 1; i < pages.size(); ++i) {
            QVERIFY(pages[i].points.height() > pages[i].points.width());
            QCOMPARE(pages[i].rotation, 0);
        }
        // The last page holds "Surgeon:", and the text as a whole holds the last word pasted, so
        // the summary ran to its end.
        const QString last = tool(QStringLiteral("pdftotext"),
                                  {QStringLiteral("-f"), QString::number(pages.size()), pdf, QStringLiteral("-")});
        QVERIFY2(last.contains(QStringLiteral("Surgeon:")), qPrintable(last));
        const QString all = tool(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(all.contains(QStringLiteral("Kumar1999")));
    }

    void cancellingTheDialogSavesNothingAndSaysNothing() {
        MessageAnswerer answerer;
        QWidget* print = printScreenFrom(walk(kExoRoad), kExoRoad.print);
        // The answerer is given no path, yet the dialog is still expected to have been shown once,
        // and nothing must be written anywhere.
        SaveDialogAnswerer dialog{QString()};
        click(control<QPushButton>(print, "cmdSavePdf"));
        QCOMPARE(dialog.proposals().size(), 1);
        QVERIFY(answerer.texts().isEmpty());
        QVERIFY(entriesOf(documents_).isEmpty());
        QVERIFY(entriesOf(scratch_->path()).isEmpty());
    }

    // A file that cannot be written: the user is told which, and the folder
    // holds no part of it (an earlier file of that name stays as it was).
    void aFileThatCannotBeWrittenLeavesNothingAndSaysSo_data() {
        QTest::addColumn<QString>("where");
        QTest::newRow("read-only folder") << "read-only";
        QTest::newRow("a file where the folder should be") << "not a folder";
        QTest::newRow("full disk") << "full";
        QTest::newRow("full disk, an earlier file") << "full, earlier";
    }
    // Four rows: a read-only folder, a plain file in the folder's place, a file-size limit of 4096
    // bytes, and that limit with an earlier file of the same name in the folder.
    void aFileThatCannotBeWrittenLeavesNothingAndSaysSo() {
        QFETCH(QString, where);
        MessageAnswerer answerer;
        QWidget* print = printScreenFrom(walk(kEsoRoad), kEsoRoad.print);
        click(control<QCheckBox>(print, "chkPlanSummary"));
        const QDir scratch(scratch_->path());
        QString folder = scratch.filePath(QStringLiteral("records"));
        QVERIFY(scratch.mkpath(QStringLiteral("records")));
        QString pdf = QDir(folder).filePath(QStringLiteral("Esotropia.pdf"));
        const QByteArray earlier("an earlier record");
        std::unique_ptr<FullDisk> full;
        // Restores owner read, write and execute on the folder at every exit, including QSKIP and
        // failed checks, so the scratch folder can be removed afterwards.
        const auto writable = qScopeGuard([folder] {
            QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        });
        if (where == QLatin1String("read-only")) {
            QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
            QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
            // A user who can still write here, such as root, makes this row prove nothing, so it
            // is skipped.
            if (probe.open(QIODevice::WriteOnly)) {
                probe.remove();
                QSKIP("this user writes into read-only folders (root); the other rows cover it");
            }
        } else if (where == QLatin1String("not a folder")) {
            // An empty file named "plain" stands where the folder would be, so the target's parent
            // is not a directory.
            QFile plain(scratch.filePath(QStringLiteral("plain")));
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.close();
            folder = plain.fileName();
            pdf = QDir(folder).filePath(QStringLiteral("Esotropia.pdf"));
        } else {
            if (where.contains(QLatin1String("earlier"))) {
                // The earlier file is written and closed before the limit is set, so its 17 bytes
                // are complete.
                QFile old(pdf);
                QVERIFY(old.open(QIODevice::WriteOnly));
                old.write(earlier);
            }
            // Set only after the print screen is open, so just the save runs under the 4096-byte
            // limit.
            full = std::make_unique<FullDisk>(4096);
        }
        SaveDialogAnswerer dialog(pdf);
        click(control<QPushButton>(print, "cmdSavePdf"));
        // The limit is lifted right after the press, so reading the files below is not limited.
        full.reset();
        QCOMPARE(dialog.proposals().size(), 1);
        // The dialog asks one question, presumably whether to replace the file, only when the
        // earlier file is there.
        QCOMPARE(dialog.questions().size(), where.contains(QLatin1String("earlier")) ? 1 : 0);
        QCOMPARE(answerer.texts().size(), 1);
        const QString said = answerer.texts().first();
        const QString start = QStringLiteral(" The record could not be saved as %1: ").arg(pdf);
        const QString end = QStringLiteral(". Nothing was written. ");
        // The message must hold a reason between its fixed start and end, so it must be longer
        // than the two together.
        QVERIFY2(said.startsWith(start) && said.endsWith(end) && said.size() > start.size() + end.size(),
                 qPrintable(said));
        QCOMPARE(answerer.titles(), QStringList{QStringLiteral("Ocuvance")});
        if (where.contains(QLatin1String("earlier"))) {
            // Only the earlier file remains, byte for byte, so no temporary file is left and the
            // old one was not touched.
            QCOMPARE(entriesOf(folder), QStringList{QStringLiteral("Esotropia.pdf")});
            QFile old(pdf);
            QVERIFY(old.open(QIODevice::ReadOnly));
            QCOMPARE(old.readAll(), earlier);
        } else if (QFileInfo(folder).isDir()) {
            QVERIFY2(entriesOf(folder).isEmpty(), qPrintable(entriesOf(folder).join(u' ')));
        } else {
            // The path inside the plain file must not exist, and the plain file itself must still
            // be empty.
            QVERIFY(!QFileInfo::exists(pdf));
            QCOMPARE(QFileInfo(folder).size(), 0);
        }
    }

    void aClosedScreenIsNotSavedAndTheUserIsTold() {
        MessageAnswerer answerer;
        QWidget* print = printScreenFrom(walk(kEsoRoad), kEsoRoad.print);
        // The work-up is closed while its print screen stays open, and flushDeletes runs the
        // pending deletions before the save is tried.
        Navigator::instance().close(QStringLiteral("Esotropia"));
        flushDeletes();
        SaveDialogAnswerer dialog(QDir(scratch_->path()).filePath(QStringLiteral("gone.pdf")));
        click(control<QPushButton>(print, "cmdSavePdf"));
        // No dialog is offered at all; the user is told instead and nothing reaches the scratch
        // folder.
        QVERIFY(dialog.proposals().isEmpty());
        QCOMPARE(answerer.texts(),
                 QStringList{QStringLiteral(" The Esotropia screen has been closed, so there is nothing to "
                                            "save. Please open it again and press its Print button. ")});
        QVERIFY(entriesOf(scratch_->path()).isEmpty());
    }

private:
    // Created with the test object before initTestCase, so it serves as HOME for the whole run.
    QTemporaryDir home_;
    QString documents_;
    QLocale locale_;
    // Made fresh by init and deleted by cleanup.
    std::unique_ptr<QTemporaryDir> scratch_;  // a folder of each test's own
    // Shared with each StandInPrinters installed, so changes made here reach the print service.
    std::shared_ptr<PrinterBench> bench_;
};

// The moc include below is needed because the Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(RecordTest)
#include "record_test.moc"
