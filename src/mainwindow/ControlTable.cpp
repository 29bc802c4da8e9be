#include "mainwindow/ControlTable.h"

#include <array>
#include <vector>

#include "forms/DrawingControl.h"
#include "forms/Label.h"
#include "forms/Shape.h"
#include "mainwindow/Palette.h"

// The tables below are laid out by hand, a row a line.
// clang-format off

namespace {

using forms::ControlDef;
using K = forms::ControlKind;

using palette::Black;
using palette::BodyGrey;
using palette::Charcoal;
using palette::DarkRed;
using palette::GreyBlue;
using palette::PaleYellow;
using palette::Rose;
using palette::White;
constexpr forms::Colour WindowText = forms::SysWindowText;

// Font sizes in points; the face is always the design face.
constexpr double TextPt = 11.25;   // panel titles, insets, reading text, dialog title
constexpr double ItemPt = 9.75;    // dialog items, value labels, page links, frames
constexpr double GlyphPt = 14.25;  // notice arrows and buttons, remove marks

constexpr int Clear = forms::Transparent;
constexpr int Opaque = forms::Opaque;
constexpr int Auto = forms::DragAutomatic;
constexpr int Pixels = forms::ScalePixels;
constexpr int Rectangle = static_cast<int>(forms::ShapeKind::Rectangle);
constexpr int Circle = static_cast<int>(forms::ShapeKind::Circle);

constexpr const char* DialogTitleTip = "Заголовок выпадающего диалога";

// A filled circle: the link bullets of the page bar and the inset row bullets.
constexpr ControlDef Bullet(const char* name, const char* container, double left, double top, bool visible) {
  return {.Name = name, .Kind = K::Shape, .Container = container, .Left = left, .Top = top, .Width = 90,
          .Height = 90, .Visible = visible, .Figure = Circle, .FillColor = White, .BorderColor = White,
          .FillStyle = forms::FillSolid};
}

// An item label of a page frame: sized to its caption, at its column and row.
constexpr ControlDef Item(const char* name, const char* frame, double left, double top) {
  return {.Name = name, .Kind = K::Label, .Container = frame, .Left = left, .Top = top, .Height = 240,
          .ForeColor = Black, .FontSize = ItemPt, .BackStyle = Clear, .AutoSize = true};
}

// A scroll bar of a page frame where the design leaves it; the page builders
// move the bars they show.
constexpr ControlDef Bar(const char* name, const char* frame, double top) {
  return {.Name = name, .Kind = K::HScrollBar, .Container = frame, .Left = 6360, .Top = top, .Width = 495,
          .Height = 255, .Visible = false};
}

// The value label to the right of a scroll bar, in the row of its bar.
constexpr ControlDef Value(const char* name, const char* frame, double top) {
  return {.Name = name, .Kind = K::Label, .Container = frame, .Left = 6240, .Top = top, .Width = 825,
          .Height = 240, .ForeColor = Black, .FontSize = ItemPt, .BackStyle = Clear, .Visible = false};
}

// A section header: its strip on the task panel, the section button that
// lights up under the mouse, its title (a label, or for sections 5 and 6 a
// box the title is printed into) and its notice arrow.
constexpr ControlDef HeaderStrip(const char* name, double top, bool visible = true) {
  return {.Name = name, .Kind = K::PictureBox, .Container = "Picture1", .Top = top, .Width = 3915,
          .Height = 375, .BackColor = Black, .Visible = visible};
}
constexpr ControlDef HeaderButton(const char* name, const char* strip) {
  return {.Name = name, .Kind = K::Label, .Container = strip, .Width = 3915, .Height = 330,
          .BackColor = Charcoal, .BackStyle = Clear};
}
constexpr ControlDef HeaderTitle(const char* name, const char* strip, const char* caption) {
  return {.Name = name, .Kind = K::Label, .Container = strip, .Left = 180, .Height = 270, .Caption = caption,
          .ForeColor = White, .FontSize = TextPt, .BackStyle = Clear, .AutoSize = true};
}
constexpr ControlDef PrintedHeaderTitle(const char* name, const char* strip) {
  return {.Name = name, .Kind = K::PictureBox, .Container = strip, .Left = 180, .Width = 855,
          .Height = 270, .BackColor = Black, .ForeColor = GreyBlue, .FontSize = TextPt};
}
constexpr ControlDef NoticeArrow(const char* name, const char* strip) {
  return {.Name = name, .Kind = K::PictureBox, .Container = strip, .Left = 3600, .Top = -30, .Width = 165,
          .Height = 270, .BackColor = Black, .ForeColor = GreyBlue, .FontSize = GlyphPt, .Visible = false};
}

// The task panel and the six section headers. Each strip holds its section
// button before its title, so that the title lies above the button and stays
// readable (and clickable) when the lit button turns opaque.
constexpr ControlDef PanelAndHeaders[] = {
    // Task panel
    {.Name = "Picture1", .Kind = K::PictureBox, .Left = 120, .Top = 120, .Width = 3615, .Height = 11295,
     .BackColor = Black, .ToolTip = "Панель задач"},
    {.Name = "Label28", .Kind = K::Label, .Container = "Picture1", .Top = 11040, .Width = 3915, .Height = 255,
     .Visible = false},

    HeaderStrip("Picture2", 120), HeaderButton("Label46", "Picture2"),
    HeaderTitle("Label1", "Picture2", "Пользовательский интерфейс"), NoticeArrow("Picture30", "Picture2"),

    HeaderStrip("Picture3", 600), HeaderButton("Label47", "Picture3"),
    HeaderTitle("Label2", "Picture3", "Специальные настройки"), NoticeArrow("Picture31", "Picture3"),

    HeaderStrip("Picture4", 1080), HeaderButton("Label48", "Picture4"),
    HeaderTitle("Label3", "Picture4", "Параметры чтения"), NoticeArrow("Picture32", "Picture4"),

    HeaderStrip("Picture5", 1560), HeaderButton("Label50", "Picture5"),
    HeaderTitle("Label4", "Picture5", "Дополнительная информация"), NoticeArrow("Picture33", "Picture5"),

    // Log-in: shown from the start; its title is printed.
    HeaderStrip("Picture20", 2040), HeaderButton("Label91", "Picture20"),
    PrintedHeaderTitle("Picture22", "Picture20"), NoticeArrow("Picture34", "Picture20"),

    // Error report: shown only after an unclean end.
    HeaderStrip("Picture18", 2520, false), HeaderButton("Label88", "Picture18"),
    PrintedHeaderTitle("Picture19", "Picture18"), NoticeArrow("Picture35", "Picture18"),
};

// The information insets: the same sixteen labels and shapes in each, named
// per section. Slot labels and item rows carry their own names as captions
// until a frame is pinned or a slot opens.
struct InsetNames {
  const char* Inset;
  double Left, Top;
  double SlotWidth, RowWidth;  // the design captions' widths
  std::array<const char*, 4> Slots, Rows, Bullets, Marks;
};

constexpr InsetNames Insets[] = {
    {"Picture11", 0, 3000, 765, 765, {"Label38", "Label39", "Label40", "Label41"},
     {"Label42", "Label43", "Label44", "Label45"}, {"Shape2", "Shape3", "Shape4", "Shape5"},
     {"Label72", "Label73", "Label74", "Label75"}},
    {"Picture14", 240, 3720, 765, 765, {"Label56", "Label57", "Label58", "Label59"},
     {"Label60", "Label61", "Label62", "Label63"}, {"Shape10", "Shape11", "Shape12", "Shape13"},
     {"Label83", "Label82", "Label81", "Label80"}},
    {"Picture13", 120, 3360, 765, 765, {"Label31", "Label35", "Label36", "Label37"},
     {"Label20", "Label32", "Label33", "Label34"}, {"Shape6", "Shape7", "Shape8", "Shape9"},
     {"Label79", "Label78", "Label77", "Label76"}},
    {"Picture15", 360, 4080, 765, 765, {"Label64", "Label65", "Label66", "Label67"},
     {"Label68", "Label69", "Label70", "Label71"}, {"Shape14", "Shape15", "Shape16", "Shape17"},
     {"Label84", "Label85", "Label86", "Label87"}},
    {"Picture23", 0, 6480, 885, 765, {"Label103", "Label102", "Label101", "Label100"},
     {"Label99", "Label98", "Label97", "Label96"}, {"Shape21", "Shape22", "Shape23", "Shape24"},
     {"Label95", "Label94", "Label93", "Label92"}},
    {"Picture24", 0, 8880, 885, 885, {"Label104", "Label105", "Label106", "Label107"},
     {"Label108", "Label109", "Label110", "Label111"}, {"Shape28", "Shape27", "Shape26", "Shape25"},
     {"Label112", "Label113", "Label114", "Label115"}},
};

void AddInset(std::vector<ControlDef>& rows, const InsetNames& n) {
  rows.push_back({.Name = n.Inset, .Kind = K::PictureBox, .Container = "Picture1", .Left = n.Left, .Top = n.Top,
                  .Width = 3915, .Height = 2295, .BackColor = Charcoal, .ForeColor = WindowText,
                  .Visible = false, .ToolTip = "Информационная вставка"});
  for (int i = 0; i < 4; ++i)
    rows.push_back({.Name = n.Slots[i], .Kind = K::Label, .Container = n.Inset, .Left = 360, .Top = 120.0 + 480 * i,
                    .Width = n.SlotWidth, .Height = 270, .Caption = n.Slots[i], .ForeColor = White,
                    .FontSize = TextPt, .BackStyle = Clear, .AutoSize = true, .Visible = false,
                    .ToolTip = "Показать пункты меню"});
  for (int i = 0; i < 4; ++i)
    rows.push_back({.Name = n.Rows[i], .Kind = K::Label, .Container = n.Inset, .Left = 600, .Top = 600.0 + 360 * i,
                    .Width = n.RowWidth, .Height = 270, .Caption = n.Rows[i], .ForeColor = White,
                    .FontSize = TextPt, .BackStyle = Clear, .AutoSize = true, .Visible = false});
  for (int i = 0; i < 4; ++i) rows.push_back(Bullet(n.Bullets[i], n.Inset, 3360, 240.0 + 240 * i, false));
  for (int i = 0; i < 4; ++i)
    rows.push_back({.Name = n.Marks[i], .Kind = K::Label, .Container = n.Inset, .Left = 3000, .Top = 165.0 + 480 * i,
                    .Width = 135, .Height = 360, .Caption = "^", .ForeColor = White, .FontSize = GlyphPt,
                    .BackStyle = Clear});
}

// Section 1's inset also holds the slide preview, shown in place of rows.
constexpr ControlDef InsetSlidePreview = {.Name = "Picture16", .Kind = K::PictureBox, .Container = "Picture11",
                                          .Left = 390, .Top = 2010, .Width = 3135, .Height = 2055, .BackColor = Rose};

// The text windows lie beneath the notice panel and the dialog, which may
// open over them.
constexpr ControlDef ReadingWindows[] = {
    {.Name = "Label19", .Kind = K::Label, .Left = 12360, .Top = 120, .Width = 2895, .Height = 1215,
     .BackColor = White, .ForeColor = WindowText, .FontSize = TextPt, .BackStyle = Opaque, .Visible = false,
     .DragMode = Auto, .Alignment = forms::AlignCenter},
    // The limiter frame around Label19: shown with the text window while the
    // limiter option is on, so hidden until a text is read.
    {.Name = "Shape1", .Kind = K::Shape, .Left = 12360, .Top = 120, .Width = 2895, .Height = 1215,
     .Visible = false, .Figure = Rectangle},
    {.Name = "Picture28", .Kind = K::PictureBox, .Left = 11160, .Top = 9720, .Width = 4095, .Height = 405,
     .BackColor = White, .ForeColor = WindowText, .FontSize = TextPt, .Bold = true, .Visible = false,
     .ScaleMode = Pixels},
    {.Name = "Picture29", .Kind = K::PictureBox, .Left = 11400, .Top = 6840, .Width = 3600, .Height = 3600,
     .BackColor = White, .ForeColor = WindowText, .Visible = false, .DragMode = Auto, .ScaleMode = Pixels},
};

constexpr ControlDef NoticePanel[] = {
    {.Name = "Picture36", .Kind = K::PictureBox, .Left = 3855, .Top = 120, .Width = 60, .Height = 570,
     .BackColor = Black, .Visible = false},
    {.Name = "Label27", .Kind = K::Label, .Container = "Picture36", .Left = 180, .Top = 120, .Height = 270,
     .ForeColor = White, .FontSize = TextPt, .BackStyle = Clear, .AutoSize = true, .Visible = false},
    {.Name = "Picture37", .Kind = K::PictureBox, .Container = "Picture36", .Left = 3600, .Top = 90, .Width = 165,
     .Height = 270, .BackColor = Black, .ForeColor = GreyBlue, .FontSize = GlyphPt, .Visible = false},
    {.Name = "Picture38", .Kind = K::PictureBox, .Container = "Picture36", .Left = 6900, .Top = 90, .Width = 165,
     .Height = 270, .BackColor = Black, .ForeColor = GreyBlue, .FontSize = GlyphPt, .Visible = false,
     .ToolTip = "Убрать дополнительное меню"},
};

constexpr ControlDef Dialog[] = {
    // Drop-down dialog: the grip lies beneath the title, which takes its own
    // mouse moves and drops.
    {.Name = "Picture6", .Kind = K::PictureBox, .Left = 3840, .Top = 120, .Width = 7215, .Height = 10740,
     .BackColor = Black, .Visible = false, .ToolTip = DialogTitleTip},
    {.Name = "Label49", .Kind = K::Label, .Container = "Picture6", .Width = 495, .Height = 615, .BackStyle = Clear,
     .ToolTip = DialogTitleTip},
    {.Name = "Label5", .Kind = K::Label, .Container = "Picture6", .Left = 1710, .Top = 120, .Width = 3795,
     .Height = 270, .BackColor = Charcoal, .ForeColor = White, .FontSize = TextPt, .BackStyle = Clear,
     .AutoSize = true, .Visible = false, .ToolTip = DialogTitleTip, .Alignment = forms::AlignCenter},
    {.Name = "Picture7", .Kind = K::PictureBox, .Container = "Picture6", .Top = 570, .Width = 7215, .Height = 9600,
     .BackColor = BodyGrey, .Visible = false, .ToolTip = "Основное меню выпадающего диалога"},

    // Page bar: page title, the links top to bottom, their bullets
    {.Name = "Picture8", .Kind = K::PictureBox, .Container = "Picture7", .Width = 7215, .Height = 1455,
     .BackColor = GreyBlue, .Visible = false, .ToolTip = "Дополнительное меню выпадающего диалога"},
    {.Name = "Label6", .Kind = K::Label, .Container = "Picture8", .Left = 255, .Top = 120, .Height = 240,
     .BackColor = Charcoal, .ForeColor = White, .FontSize = ItemPt, .Bold = true, .BackStyle = Clear,
     .AutoSize = true},
    {.Name = "Label15", .Kind = K::Label, .Container = "Picture8", .Left = 3960, .Top = 120, .Height = 240,
     .BackColor = Charcoal, .ForeColor = White, .FontSize = ItemPt, .BackStyle = Clear, .AutoSize = true},
    {.Name = "Label13", .Kind = K::Label, .Container = "Picture8", .Left = 3960, .Top = 600, .Height = 240,
     .BackColor = Charcoal, .ForeColor = White, .FontSize = ItemPt, .BackStyle = Clear, .AutoSize = true},
    {.Name = "Label14", .Kind = K::Label, .Container = "Picture8", .Left = 3960, .Top = 1080, .Height = 240,
     .BackColor = Charcoal, .ForeColor = White, .FontSize = ItemPt, .BackStyle = Clear, .AutoSize = true},
    Bullet("Shape20", "Picture8", 3735, 195, true),
    Bullet("Shape19", "Picture8", 3735, 675, true),
    Bullet("Shape18", "Picture8", 3735, 1155, true),

    // Page frames, placed as page 1.1 stacks them (the tallest page)
    {.Name = "Frame1", .Kind = K::Frame, .Container = "Picture7", .Left = 120, .Top = 1560, .Width = 6975,
     .Height = 1455, .BackColor = BodyGrey, .ForeColor = Black, .FontSize = ItemPt, .Bold = true, .DragMode = Auto},
    {.Name = "Frame2", .Kind = K::Frame, .Container = "Picture7", .Left = 120, .Top = 7940, .Width = 6975,
     .Height = 1455, .BackColor = BodyGrey, .ForeColor = Black, .FontSize = ItemPt, .Bold = true, .DragMode = Auto},
    {.Name = "Frame3", .Kind = K::Frame, .Container = "Picture7", .Left = 120, .Top = 3120, .Width = 6975,
     .Height = 3150, .BackColor = BodyGrey, .ForeColor = Black, .FontSize = ItemPt, .Bold = true, .DragMode = Auto},
    {.Name = "Frame4", .Kind = K::Frame, .Container = "Picture7", .Left = 120, .Top = 6380, .Width = 6975,
     .Height = 1455, .BackColor = BodyGrey, .ForeColor = Black, .FontSize = ItemPt, .Bold = true, .DragMode = Auto},

    // Item labels: left column 360, right column 3840; rows 480 and 960
    Item("Label7", "Frame1", 360, 480),
    Item("Label8", "Frame1", 360, 960),
    Item("Label9", "Frame1", 3840, 480),
    Item("Label10", "Frame1", 3840, 960),
    Item("Label11", "Frame2", 360, 480),
    Item("Label21", "Frame2", 360, 960),
    Item("Label12", "Frame2", 3840, 480),
    Item("Label23", "Frame2", 3840, 960),
    Item("Label16", "Frame3", 360, 480),
    Item("Label18", "Frame3", 360, 960),
    Item("Label22", "Frame3", 3840, 480),
    Item("Label17", "Frame3", 3840, 960),
    Item("Label51", "Frame4", 360, 480),
    Item("Label52", "Frame4", 360, 960),
    Item("Label53", "Frame4", 3840, 480),
    Item("Label54", "Frame4", 3840, 960),

    // Scroll bars and their value labels, two rows per frame
    Bar("HScroll1", "Frame1", 480),
    Value("Label118", "Frame1", 480),
    Bar("HScroll2", "Frame1", 960),
    Value("Label119", "Frame1", 960),
    Bar("HScroll3", "Frame3", 480),
    Value("Label121", "Frame3", 480),
    Bar("HScroll4", "Frame3", 960),
    Value("Label120", "Frame3", 960),
    Bar("HScroll6", "Frame2", 480),
    Value("Label123", "Frame2", 480),
    Bar("HScroll5", "Frame2", 960),
    Value("Label122", "Frame2", 960),
    Bar("HScroll8", "Frame4", 480),
    Value("Label117", "Frame4", 480),
    Bar("HScroll7", "Frame4", 960),
    Value("Label116", "Frame4", 960),

    // Log-in boxes of page 5.1; the password box waits disabled
    {.Name = "Text2", .Kind = K::TextBox, .Container = "Frame1", .Left = 3840, .Top = 435, .Width = 2700,
     .Height = 315, .BackColor = White, .ForeColor = Black, .FontSize = ItemPt, .Visible = false},
    {.Name = "Text3", .Kind = K::TextBox, .Container = "Frame1", .Left = 3840, .Top = 915, .Width = 2700,
     .Height = 315, .BackColor = BodyGrey, .ForeColor = Black, .FontSize = ItemPt, .Visible = false,
     .PasswordChar = "*", .Enabled = false},

    // Slide-show preview of page 1.1, and the report box of page 6.1 in its place
    {.Name = "Picture12", .Kind = K::PictureBox, .Container = "Frame3", .Left = 1530, .Top = 480, .Width = 3915,
     .Height = 2295, .BackColor = Charcoal},
    {.Name = "Picture17", .Kind = K::PictureBox, .Container = "Picture12", .Left = 390, .Top = 120, .Width = 3135,
     .Height = 2055, .BackColor = Charcoal},
    {.Name = "Text1", .Kind = K::TextBox, .Container = "Frame3", .Left = 1530, .Top = 480, .Width = 3915,
     .Height = 2295, .BackColor = White, .ForeColor = Black, .FontSize = ItemPt, .Visible = false,
     .MultiLine = true},
};

// Hidden picture boxes: background picture, slide holders, fade covers and
// sources, the built-in wallpaper (600 x 450 pixels). The boxes that hold
// pictures take the picture's size (AutoSize).
constexpr ControlDef Pictures[] = {
    {.Name = "Picture9", .Kind = K::PictureBox, .Width = 480, .Height = 480, .AutoSize = true, .Visible = false,
     .DragMode = Auto},
    {.Name = "Picture10", .Kind = K::PictureBox, .Width = 480, .Height = 480, .AutoSize = true, .Visible = false},
    {.Name = "Picture27", .Kind = K::PictureBox, .Width = 480, .Height = 480, .AutoSize = true, .Visible = false},
    {.Name = "Picture25", .Kind = K::PictureBox, .Width = 3135, .Height = 2055, .BackColor = Charcoal,
     .Visible = false},
    {.Name = "Picture26", .Kind = K::PictureBox, .Width = 3135, .Height = 2055, .BackColor = Charcoal,
     .Visible = false},
    {.Name = "Picture21", .Kind = K::PictureBox, .Width = 855, .Height = 270, .BackColor = Black, .Visible = false,
     .ScaleMode = Pixels},
    {.Name = "Picture39", .Kind = K::PictureBox, .Width = 9000, .Height = 6750, .AutoSize = true, .Visible = false},
};

// Hidden labels: the three dialog highlight colours, the report text, and the
// measuring labels of the printed titles and of the reading font.
constexpr ControlDef HiddenLabels[] = {
    {.Name = "Label24", .Kind = K::Label, .Width = 495, .Height = 255, .BackColor = DarkRed, .Visible = false},
    {.Name = "Label25", .Kind = K::Label, .Width = 495, .Height = 255, .BackColor = Black, .Visible = false},
    {.Name = "Label26", .Kind = K::Label, .Width = 495, .Height = 255, .BackColor = PaleYellow, .Visible = false},
    {.Name = "Label55", .Kind = K::Label, .Width = 495, .Height = 255, .Visible = false},
    {.Name = "Label89", .Kind = K::Label, .Height = 270, .FontSize = TextPt, .AutoSize = true, .Visible = false},
    {.Name = "Label90", .Kind = K::Label, .Height = 270, .FontSize = TextPt, .AutoSize = true, .Visible = false},
    {.Name = "Label124", .Kind = K::Label, .Left = 11160, .Top = 9120, .Width = 4095, .Height = 405,
     .FontSize = TextPt, .AutoSize = true, .Visible = false},
};

template <std::size_t N>
void Append(std::vector<ControlDef>& rows, const ControlDef (&area)[N]) {
  rows.insert(rows.end(), area, area + N);
}

std::vector<ControlDef> MakeTable() {
  std::vector<ControlDef> rows;
  Append(rows, PanelAndHeaders);
  for (const InsetNames& inset : Insets) AddInset(rows, inset);
  rows.push_back(InsetSlidePreview);
  Append(rows, ReadingWindows);
  Append(rows, NoticePanel);
  Append(rows, Dialog);
  Append(rows, Pictures);
  Append(rows, HiddenLabels);
  return rows;
}

// Only the hot-key poll runs from the start; start-up and the features start
// the others.
constexpr forms::TimerDef Timers[] = {
    {"ReadTimer", 1000},
    {"LocalTimeTimer", 1000},
    {"TotalTimeTimer", 1000},
    {"SlideShowTimer", 1000},
    {"ModifyPictureTimer", 10},
    {"HotKeyTimer", 10, true},
    {"WorkTimeTimer", 100},
    {"AuthorizationLabelTimer", 10},
    {"HideErrorLabelTimer", 10},
    {"ShowAuthorizationLabel", 10},
};

}  // namespace

std::span<const ControlDef> Form1Controls() {
  static const std::vector<ControlDef> table = MakeTable();
  return table;
}

std::span<const forms::TimerDef> Form1Timers() { return Timers; }
// clang-format on
