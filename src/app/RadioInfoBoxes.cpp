/*
 * Builds and fills the boxes the radio information windows share. Build creates the labels, the
 * two editable lists, the serial box and, optionally, the version box on a form, and lays them in
 * a grid. It also ties a choice of model code to a refill of the frequency list; Arrange then puts
 * the grid above a button row. Show copies a record's view into the boxes and View reads them
 * back.
 */
#include "app/RadioInfoBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "editors/EditorConventions.h"
#include "texts/RadioInfoTexts.h"

namespace vrt {

namespace {

namespace tx = texts::radioinfo;

// Record fields are bytes: shown and taken back one character per byte.
QString FromField(const std::string& text) {
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
std::string ToField(const QString& text) {
    return text.toLatin1().toStdString();
}

}  // namespace

RadioInfoBoxes RadioInfoBoxes::Build(QWidget* form, const Texts& texts, bool withVersion) {
    RadioInfoBoxes b;
    const int rows = withVersion ? 4 : 3;
    for (int i = 0; i < rows; ++i) {
        b.Label1[i] =
            new QLabel(QString::fromUtf8(texts.Word(tx::Labels, static_cast<std::size_t>(i))), form);
        b.Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    }
    // Editable: a model code or band text the lists do not hold is still shown.
    auto combo = [form](const char* name) {
        auto* box = new QComboBox(form);
        box->setObjectName(QString::fromLatin1(name));
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setMinimumWidth(TwipsToPixels(2400));
        return box;
    };
    b.Combo1_0 = combo("Combo1_0");
    // The model list follows the current language; the frequency list stays empty until a model is
    // chosen or Show runs.
    for (const std::string& code : tx::ModelCodes.All(texts.CurLanguage))
        b.Combo1_0->addItem(QString::fromStdString(code));
    b.Combo1_1 = combo("Combo1_1");
    b.Text1_0 = new QLineEdit(form);
    b.Text1_0->setObjectName(QStringLiteral("Text1_0"));
    b.Text1_0->setMaxLength(10);
    if (withVersion) {
        b.Text1_1 = new QLineEdit(form);
        b.Text1_1->setObjectName(QStringLiteral("Text1_1"));
        b.Text1_1->setMaxLength(5);
    }

    b.Grid = new QGridLayout;
    b.Grid->setHorizontalSpacing(TwipsToPixels(100));
    // Only the first rows entries are read, so the null fourth entry (no version box) is never
    // used when withVersion is false.
    QWidget* fields[] = {b.Combo1_0, b.Combo1_1, b.Text1_0, b.Text1_1};
    for (int i = 0; i < rows; ++i) {
        b.Grid->addWidget(b.Label1[i], i, 0, Qt::AlignRight);
        b.Grid->addWidget(fields[i], i, 1);
    }
    b.CommandClose = AddButton(form, "CommandClose", QString());
    b.CommandHelp = AddButton(form, "CommandHelp", QString());
    SetCloseHelpCaptions(form, texts);
    // The lambda holds a copy of b, but the copy carries the same widget pointers, so the refill
    // reaches the form's own frequency list; activated fires on a user's choice, not on
    // setEditText in Show.
    QObject::connect(b.Combo1_0, &QComboBox::activated, form,
                     [b]() mutable { b.FillFrequencyList(b.Combo1_0->currentText()); });
    return b;
}

QPushButton* RadioInfoBoxes::AddButton(QWidget* form, const char* name, const QString& caption) {
    auto* button = new QPushButton(caption, form);
    button->setObjectName(QString::fromLatin1(name));
    button->setAutoDefault(false);
    return button;
}

void RadioInfoBoxes::Arrange(QWidget* form, std::initializer_list<QPushButton*> buttons) const {
    auto* row = new QHBoxLayout;
    for (QPushButton* b : buttons) row->addWidget(b);
    row->addStretch();
    row->addWidget(CommandClose);
    row->addWidget(CommandHelp);
    auto* layout = new QVBoxLayout(form);
    layout->addLayout(Grid);
    layout->addSpacing(8);
    layout->addLayout(row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void RadioInfoBoxes::FillFrequencyList(const QString& modelCode) {
    Combo1_1->clear();
    // Looked up by the trimmed code with the English texts, whatever the current language.
    for (const std::string& entry : tx::FrequencyListOf(modelCode.trimmed().toStdString(), English))
        Combo1_1->addItem(QString::fromStdString(entry));
    // The first entry is selected when the model has entries; otherwise there is no selection and
    // an empty edit text, so no frequency of an earlier model stays visible.
    Combo1_1->setCurrentIndex(Combo1_1->count() > 0 ? 0 : -1);
    if (Combo1_1->count() == 0) Combo1_1->setEditText(QString());
}

void RadioInfoBoxes::Show(const link::RadioInfoView& view) {
    Combo1_0->setEditText(FromField(view.ModelCode));
    FillFrequencyList(FromField(view.ModelCode));
    // The frequency of the record replaces the first entry shown.
    const QString frequency = FromField(view.Frequency);
    // A frequency found in the list is selected; one that is not is still shown as the edit text,
    // because the box is editable.
    const int index = Combo1_1->findText(frequency);
    if (index >= 0) Combo1_1->setCurrentIndex(index);
    Combo1_1->setEditText(frequency);
    Text1_0->setText(FromField(view.Serial));
    // The version box exists only when Build was given withVersion.
    if (Text1_1) Text1_1->setText(FromField(view.Version));
}

link::RadioInfoView RadioInfoBoxes::View() const {
    link::RadioInfoView view;
    view.ModelCode = ToField(Combo1_0->currentText().trimmed());
    // Frequencies gets every list entry and Frequency the edit text, which may be a value outside
    // the list.
    for (int i = 0; i < Combo1_1->count(); ++i) view.Frequencies.push_back(ToField(Combo1_1->itemText(i)));
    view.Frequency = ToField(Combo1_1->currentText());
    view.Serial = ToField(Text1_0->text());
    if (Text1_1) view.Version = ToField(Text1_1->text());
    return view;
}

}  // namespace vrt
