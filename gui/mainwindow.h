#pragma once

#include "engine/answer.h"
#include "engine/bundled.h"
#include "engine/bundledanswers.h"
#include "engine/glossary.h"
#include "engine/nametable.h"
#include "gui/speechplayer.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QSplitter;
class QTreeView;

namespace quillora {

class AnswerPanel;
class MenuBar;
class ResultsModel;

/// The main window: a name field and the Find button above the answer panel and the results list.
/// Find answers the name in the panel, with its best Hawaiian forms first, and lists every
/// candidate row of the lookup in the list, whose context menu copies a row or its form and says
/// the form aloud.
class MainWindow final : public QMainWindow
{
    Q_OBJECT

public:
    /// The most characters the name field holds. Far beyond any name, and short enough that the
    /// field, which lays out its whole text at every repaint (each blink of the caret included),
    /// stays cheap to draw.
    static constexpr int kMaxNameLength = 10000;
    /// The longest form Say It says, in characters: more than any name, and short enough that a
    /// form is said within a few seconds, so quitting while it is said ends soon after.
    static constexpr int kMaxSpokenLength = 50;

    /// A window that shows `menus` in its menu bar (none when null), searches `nameTable`, tells
    /// which forms are Hawaiian words from `glossary` and says forms through `say` (espeak-ng's
    /// Hawaiian voice on the default audio device when none is given).
    explicit MainWindow(const MenuBar *menus, NameTable nameTable = bundledNameTable(),
        Glossary glossary = bundledGlossary(), SpeechPlayer::SayFunction say = {},
        QWidget *parent = nullptr);
    ~MainWindow() override;

    const NameTable &nameTable() const { return m_answers.table(); }
    const Glossary &glossary() const { return m_answers.glossary(); }
    ResultsModel *results() const { return m_results; }
    AnswerPanel *answerPanel() const { return m_answerPanel; }
    QLineEdit *nameField() const { return m_nameField; }
    QPushButton *findButton() const { return m_findButton; }
    QTreeView *resultsView() const { return m_resultsView; }
    SpeechPlayer *speechPlayer() const { return m_speech; }

    /// The field's text as the field shows it: a line break, a tab or another control character
    /// is drawn as a space, so a pasted list of names shows, and is searched, as one line.
    static QString nameAsShown(QString text);

public slots:
    /// Find: looks up the name as the field shows it, untrimmed, in its case, also when empty.
    void find();
    /// Fills the results list with the lookup of `name`, taken exactly as given, and the answer
    /// panel with the answer for each of its words; an answer without words hides the panel.
    void findName(const QString &name);
    /// Says `form` on a worker thread, unless another form is being said or `form` is longer than
    /// kMaxSpokenLength characters; a failure is told in a message that leaves the window free.
    void sayForm(const QString &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createControls();
    void createLayout();
    void sizeToScreen();
    /// Gives the answer panel the height its answer needs, up to a share of the room that it and
    /// the list have, unless the user has chosen the panel's height.
    void fitAnswerPanel();
    void orderFocusThroughAnswer();
    void tellNameCutShort();
    /// The context menu of the row at `position` in the list's viewport; none away from the rows.
    void showResultsMenu(const QPoint &position);
    void speechFinished(const QString &form, const QString &error);
    void tellSpeechFailure(const QString &form, const QString &reason);

    NameAnswers m_answers;
    ResultsModel *m_results = nullptr;
    SpeechPlayer *m_speech = nullptr;

    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameField = nullptr;
    QPushButton *m_findButton = nullptr;
    QSplitter *m_splitter = nullptr;
    AnswerPanel *m_answerPanel = nullptr;
    QLabel *m_resultsLabel = nullptr;
    QTreeView *m_resultsView = nullptr;
    /// The panel's height as the user last set it with the splitter, or 0 while the window
    /// chooses it.
    int m_chosenPanelHeight = 0;
    QPointer<QMessageBox> m_speechMessage;
};

} // namespace quillora
