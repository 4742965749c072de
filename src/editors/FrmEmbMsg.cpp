#include "editors/FrmEmbMsg.h"

#include <QLineEdit>
#include <QPushButton>

#include "editors/EditorConventions.h"
#include "editors/EditorWidgets.h"
#include "editors/TextBoxKeys.h"
#include "texts/FleetTexts.h"

namespace vrt {

namespace {
constexpr int LineLength = 32;

FixedText<32>& LineField(ConfigRecord& record, int index) {
    return index == 0 ? record.EmbMessage1 : record.EmbMessage2;
}

QString ShownLine(const FixedText<32>& line) {
    const auto text = line.BeforeNul();
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}
}  // namespace

FrmEmbMsg::FrmEmbMsg(AppContext& ctx, QWidget* parent) : QWidget(parent), Ctx(ctx) {
    setObjectName(QStringLiteral("FrmEmbMsg"));
    UseEditorFont(this);
    setFixedSize(TwipsToPixels(5400), TwipsToPixels(1900));
    for (int i = 0; i < 2; ++i) {
        Text1[i] = PlaceControl<QLineEdit>(this, MemberName("Text1", i), 240, 240 + i * 420, 4920, 330);
        Text1[i]->setMaxLength(LineLength);
    }
    CommandClose = PlaceControl<QPushButton>(this, QStringLiteral("CommandClose"), 2160, 1260, 1400, 400);
    CommandHelp = PlaceControl<QPushButton>(this, QStringLiteral("CommandHelp"), 3760, 1260, 1400, 400);

    setWindowTitle(QString::fromUtf8(Ctx.Txt(texts::fleet::EmbMsgCaption)));
    SetCloseHelpCaptions(this, Ctx.Txt);
    for (int i = 0; i < 2; ++i) {
        SeenLine[static_cast<std::size_t>(i)] = LineField(Ctx.Doc.WorkRecord, i);
        Text1[i]->setText(ShownLine(SeenLine[static_cast<std::size_t>(i)]));
        InstallTextBoxKeys(Text1[i], AsciiOnly);
        // Stored as typed, so the record holds the line even before the box is left.
        connect(Text1[i], &QLineEdit::textEdited, this, [this, i] { StoreLine(i); });
        connect(Text1[i], &QLineEdit::editingFinished, this, [this, i] { LeaveLine(i); });
    }
    connect(CommandClose, &QPushButton::clicked, this, [this] { CloseEditor(this); });
}

FrmEmbMsg::~FrmEmbMsg() {
    // A box that has the focus finishes its editing while the base class
    // destroys it; by then this window is gone and must not hear of it.
    for (auto* box : Text1) box->disconnect(this);
    for (auto* box : Text1) RemoveTextBoxKeys(box);
}

void FrmEmbMsg::StoreLine(int index) {
    if (index < 0 || index > 1) return;
    auto& field = LineField(Ctx.Doc.WorkRecord, index);
    const QString text = Text1[index]->text();
    // A box that still shows what the field holds leaves its stored form alone.
    if (text != ShownLine(field)) {
        const std::string bytes = text.toLatin1().toStdString();
        if (bytes.size() < LineLength)
            field.SetWithNul(bytes);
        else
            field.Set(bytes);
    }
    SeenLine[static_cast<std::size_t>(index)] = field;
}

void FrmEmbMsg::LeaveLine(int index) {
    if (index < 0 || index > 1) return;
    if (LineField(Ctx.Doc.WorkRecord, index) == SeenLine[static_cast<std::size_t>(index)]) StoreLine(index);
}

}  // namespace vrt
