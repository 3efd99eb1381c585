#include "gui/mainwindow.h"

#include "engine/lookup.h"
#include "gui/cutshort.h"
#include "gui/editcommands.h"
#include "gui/menubar.h"
#include "gui/resultsdelegate.h"
#include "gui/resultsmodel.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

namespace quillora {

namespace {

// The content area below the menu bar: its size when the window opens, and the least it may have.
constexpr QSize kContentSize(400, 500);
constexpr QSize kMinimumContentSize(400, 300);
constexpr QSize kMaximumContentSize(32000, 32000);

} // namespace

MainWindow::MainWindow(
    const MenuBar *menus, NameTable nameTable, SpeechPlayer::SayFunction say, QWidget *parent)
    : QMainWindow(parent)
    , m_nameTable(std::move(nameTable))
    , m_results(new ResultsModel(this))
    , m_speech(new SpeechPlayer(this, std::move(say)))
{
    setObjectName(QStringLiteral("Window1"));
    setWindowTitle(QStringLiteral("Quillora"));
    if (menus)
        menus->attachTo(this);
    createControls();
    createLayout();
    sizeToScreen();
    connect(m_speech, &SpeechPlayer::finished, this, &MainWindow::speechFinished);
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    m_nameLabel = new QLabel(tr("Enter a Name to translate:"));
    m_nameLabel->setObjectName(QStringLiteral("sName"));

    m_nameField = new QLineEdit;
    m_nameField->setObjectName(QStringLiteral("eName"));
    m_nameField->setAccessibleName(tr("Name to translate"));
    m_nameLabel->setBuddy(m_nameField);
    // A paste longer than the field holds is cut there, and the field says so.
    m_nameField->setMaxLength(kMaxNameLength);
    connect(m_nameField, &QLineEdit::inputRejected, this, &MainWindow::tellNameCutShort);

    m_findButton = new QPushButton(tr("Find"));
    m_findButton->setObjectName(QStringLiteral("pFind"));
    m_findButton->setDefault(true);
    m_findButton->setAccessibleName(tr("Find"));
    m_findButton->setAccessibleDescription(tr("Lists the Hawaiian forms of the name"));
    connect(m_findButton, &QPushButton::clicked, this, &MainWindow::find);
    // In a main window Return does not reach a default button by itself.
    connect(m_nameField, &QLineEdit::returnPressed, this, &MainWindow::find);

    m_resultsView = new QTreeView;
    m_resultsView->setObjectName(QStringLiteral("lData"));
    m_resultsView->setAccessibleName(tr("Results"));
    m_resultsView->setModel(m_results);
    m_resultsView->setItemDelegate(new ResultsDelegate(m_resultsView));
    m_resultsView->setRootIsDecorated(false);
    m_resultsView->setItemsExpandable(false);
    m_resultsView->setUniformRowHeights(true);
    m_resultsView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_resultsView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_resultsView->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_resultsView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_resultsView->setDragDropMode(QAbstractItemView::DragOnly);
    m_resultsView->setDefaultDropAction(Qt::CopyAction);
    // The list reaches the window's edges; its border would only double theirs.
    m_resultsView->setFrameShape(QFrame::NoFrame);
    // The columns share the width and cannot be resized or moved.
    m_resultsView->header()->setSectionResizeMode(QHeaderView::Stretch);
    m_resultsView->header()->setSectionsMovable(false);
    m_resultsView->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(
        m_resultsView, &QWidget::customContextMenuRequested, this, &MainWindow::showResultsMenu);
    m_resultsView->installEventFilter(this);

    m_resultsLabel = new QLabel(tr("Results:"));
    m_resultsLabel->setObjectName(QStringLiteral("sResults"));
    m_resultsLabel->setBuddy(m_resultsView);

    // The captions keep the height of their design; a larger font makes them taller.
    for (QLabel *label : {m_nameLabel, m_resultsLabel})
        label->setMinimumHeight(20);
    m_findButton->setMinimumWidth(80);
}

void MainWindow::createLayout()
{
    // The caption, the name field with Find beside it, and the results caption, set in from the
    // window's edges; the field takes the width that the window gains.
    auto *findRow = new QHBoxLayout;
    findRow->setSpacing(22);
    findRow->addWidget(m_nameField, 1);
    findRow->addWidget(m_findButton);

    auto *form = new QVBoxLayout;
    form->setContentsMargins(20, 14, 20, 2);
    form->setSpacing(0);
    form->addWidget(m_nameLabel);
    form->addSpacing(1);
    form->addLayout(findRow);
    form->addSpacing(21);
    form->addWidget(m_resultsLabel);

    // The results list fills the rest of the window, edge to edge.
    auto *content = new QWidget;
    content->setObjectName(QStringLiteral("content"));
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(form);
    layout->addWidget(m_resultsView, 1);
    setCentralWidget(content);

    setTabOrder(m_nameField, m_findButton);
    setTabOrder(m_findButton, m_resultsView);
    m_nameField->setFocus();
}

void MainWindow::sizeToScreen()
{
    // The design's sizes, as far as the screen has room: at a large scale factor a small screen
    // may not hold even the least size of the design.
    const QSize screen = this->screen()->availableGeometry().size();
    const QWidget *bar = menuWidget();
    const int menuHeight = bar ? bar->sizeHint().height() : 0;
    const QSize room(screen.width(), screen.height() - menuHeight);
    centralWidget()->setMinimumSize(kMinimumContentSize.boundedTo(room));
    centralWidget()->setMaximumSize(kMaximumContentSize);
    const QSize content = kContentSize.boundedTo(room);
    resize(content.width(), content.height() + menuHeight);
}

void MainWindow::tellNameCutShort()
{
    if (m_nameField->text().size() < m_nameField->maxLength())
        return;
    QToolTip::showText(m_nameField->mapToGlobal(QPoint(0, m_nameField->height())),
        tr("A name can have up to %L1 characters; the rest was left out.").arg(kMaxNameLength),
        m_nameField);
}

void MainWindow::find()
{
    findName(nameAsShown(m_nameField->text()));
}

QString MainWindow::nameAsShown(QString text)
{
    // The characters that the line edit draws as spaces, and the tab, which it draws as a gap.
    for (QChar &character : text) {
        if (character.unicode() < 0x20 || character == QChar::LineSeparator
            || character == QChar::ParagraphSeparator
            || character == QChar::ObjectReplacementCharacter)
            character = u' ';
    }
    return text;
}

void MainWindow::findName(const QString &name)
{
    const QByteArray typed = name.toUtf8();
    m_results->setResults(m_nameTable,
        lookupName(m_nameTable,
            std::string_view(typed.constData(), static_cast<std::size_t>(typed.size()))));
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_resultsView || event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    // The view's own Copy takes the current cell alone; the list copies its selected rows, as
    // Edit > Copy and a drag do.
    if (key->matches(QKeySequence::Copy)) {
        copySelection(m_resultsView);
        return true;
    }
    // Shift+F10 opens the context menu as the Menu key does (the platform turns the Menu key
    // itself into a context-menu request).
    if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
        const QModelIndex current = m_resultsView->currentIndex();
        if (current.isValid()) {
            m_resultsView->scrollTo(current);
            showResultsMenu(m_resultsView->visualRect(current).center());
        }
        return true;
    }
    return false;
}

void MainWindow::showResultsMenu(const QPoint &position)
{
    // A click asks for the row under the pointer, which the click has also made current (and
    // selected, unless it was already); the keyboard asks for the current row.
    const QModelIndex index = m_resultsView->indexAt(position);
    if (!index.isValid())
        return;
    // What the items act on is taken now, so the menu stays true to the row it was opened on.
    const QString form = index.siblingAtColumn(ResultsModel::HawaiianColumn).data().toString();
    const QString modern = index.data(ResultsModel::ModernSpellingRole).toString();
    const QString spoken = modern.isEmpty() ? form : modern;

    auto *menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("ResultsMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);

    QAction *copy = menu->addAction(tr("&Copy"), this, [this] { copySelection(m_resultsView); });
    copy->setObjectName(QStringLiteral("ResultsCopy"));
    copy->setShortcut(QKeySequence::Copy);
    copy->setEnabled(m_resultsView->selectionModel()->hasSelection());

    const auto copyText = [](const QString &text) {
        return [text] { QGuiApplication::clipboard()->setText(text); };
    };
    QAction *copyForm = menu->addAction(tr("Copy &Hawaiian Form"), this, copyText(form));
    copyForm->setObjectName(QStringLiteral("ResultsCopyHawaiian"));
    copyForm->setEnabled(!form.isEmpty());
    if (!modern.isEmpty() && modern != form) {
        QAction *copyModern = menu->addAction(tr("Copy &Modern Spelling"), this, copyText(modern));
        copyModern->setObjectName(QStringLiteral("ResultsCopyModern"));
    }

    menu->addSeparator();
    QAction *sayIt = menu->addAction(tr("&Say It"), this, [this, spoken] { sayForm(spoken); });
    sayIt->setObjectName(QStringLiteral("ResultsSayIt"));
    // One form at a time: while one is being said, the next waits for the user.
    sayIt->setEnabled(!spoken.trimmed().isEmpty() && !m_speech->isSaying());

    menu->popup(m_resultsView->viewport()->mapToGlobal(position));
}

void MainWindow::sayForm(const QString &form)
{
    const qsizetype length = form.toUcs4().size();
    if (length > kMaxSpokenLength) {
        tellSpeechFailure(form,
            tr("Forms of up to %1 characters can be said; this one has %2.")
                .arg(kMaxSpokenLength)
                .arg(length));
        return;
    }
    m_speech->say(form);
}

void MainWindow::speechFinished(const QString &form, const QString &error)
{
    if (!error.isEmpty())
        tellSpeechFailure(form, error);
}

void MainWindow::tellSpeechFailure(const QString &form, const QString &reason)
{
    // A message beside the window, not over it: the window goes on answering while it is open,
    // and a later failure replaces the message instead of piling up another.
    if (!m_speechMessage) {
        m_speechMessage = new QMessageBox(
            QMessageBox::Warning, tr("Say It"), QString(), QMessageBox::Close, this);
        m_speechMessage->setObjectName(QStringLiteral("SpeechMessage"));
        m_speechMessage->setTextFormat(Qt::PlainText); // the form is shown as typed
        m_speechMessage->setAttribute(Qt::WA_DeleteOnClose);
        m_speechMessage->setWindowModality(Qt::NonModal);
    }
    // Every form that can be said shows whole; a longer one is cut short.
    m_speechMessage->setText(
        tr("Quillora could not say %1.").arg(cutShort(form, 2 * kMaxSpokenLength)));
    m_speechMessage->setInformativeText(reason);
    m_speechMessage->show();
    m_speechMessage->raise();
}

} // namespace quillora
