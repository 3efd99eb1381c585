#pragma once

#include "engine/bundled.h"
#include "engine/nametable.h"
#include "gui/speechplayer.h"

#include <QMainWindow>
#include <QPointer>

class QLabel;
class QLineEdit;
class QMessageBox;
class QPushButton;
class QTreeView;

namespace quillora {

class MenuBar;
class ResultsModel;

/// The main window: a name field and the Find button above the results list. Find looks the name
/// up in the window's name table and shows the rows in the list, whose context menu copies a row
/// or its form and says the form aloud.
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

    /// A window that shows `menus` in its menu bar (none when null), searches `nameTable` and
    /// says forms through `say` (espeak-ng's Hawaiian voice on the default audio device when none
    /// is given).
    explicit MainWindow(const MenuBar *menus, NameTable nameTable = bundledNameTable(),
        SpeechPlayer::SayFunction say = {}, QWidget *parent = nullptr);
    ~MainWindow() override;

    const NameTable &nameTable() const { return m_nameTable; }
    ResultsModel *results() const { return m_results; }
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
    /// Fills the results list with the lookup of `name`, taken exactly as given.
    void findName(const QString &name);
    /// Says `form` on a worker thread, unless another form is being said or `form` is longer than
    /// kMaxSpokenLength characters; a failure is told in a message that leaves the window free.
    void sayForm(const QString &form);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void createLayout();
    void sizeToScreen();
    void tellNameCutShort();
    /// The context menu of the row at `position` in the list's viewport; none away from the rows.
    void showResultsMenu(const QPoint &position);
    void speechFinished(const QString &form, const QString &error);
    void tellSpeechFailure(const QString &form, const QString &reason);

    NameTable m_nameTable;
    ResultsModel *m_results = nullptr;
    SpeechPlayer *m_speech = nullptr;

    QLabel *m_nameLabel = nullptr;
    QLineEdit *m_nameField = nullptr;
    QPushButton *m_findButton = nullptr;
    QLabel *m_resultsLabel = nullptr;
    QTreeView *m_resultsView = nullptr;
    QPointer<QMessageBox> m_speechMessage;
};

} // namespace quillora
