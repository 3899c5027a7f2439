#include "platform/desktop/qt_fonts.h"

#include <QGlyphRun>
#include <QPainter>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <optional>

#include "platform/desktop/qt_conversions.h"
#include "platform/desktop/qt_picture.h"

namespace platform::desktop {
namespace {

// Qt's font sizes are whole numbers, so text is set in units finer than a screen pixel.
constexpr float kUnitsPerPixel = 4;
constexpr float kUnlimitedWidth = 1e6f;
constexpr float kLargestEm = 1000;
// Japanese letters fill the em, whose middle lies this far above the baseline.
constexpr float kEmMiddle = 0.38f;
// How far, in ems, a brush stroke or a slanted letter may reach out of its line.
constexpr float kOverhang = 0.25f;

const char* FamilyOf(FontFace face) {
  switch (face) {
    case FontFace::Serif: return "Noto Serif CJK JP";
    case FontFace::Brush: return "KouzanBrushFont";
    case FontFace::Mono: return "Noto Sans Mono CJK JP";
    case FontFace::Sans: break;
  }
  return "Noto Sans CJK JP";
}

float EmOf(const TextRun& run) { return run.size > 1 ? std::min(run.size, kLargestEm) : 1; }

QFont FontOf(FontFace face, const TextRun& run) {
  QFont font(FamilyOf(face));
  font.setPixelSize(qRound(EmOf(run) * kUnitsPerPixel));
  font.setBold(run.bold);
  font.setItalic(run.italic);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

// The brush face lists many letters for which it has only a blank.
bool BrushCanWrite(QChar letter) {
  static std::unordered_map<char16_t, bool> known;
  if (letter.isSpace()) return true;
  const auto [entry, isNew] = known.try_emplace(letter.unicode());
  if (isNew && !letter.isSurrogate()) {
    const QRawFont brush = QRawFont::fromFont(FontOf(FontFace::Brush, {}));
    const quint32 glyph = brush.glyphIndexesForString(letter).value(0);
    entry->second = glyph != 0 && !brush.pathForGlyph(glyph).boundingRect().isEmpty();
  }
  return entry->second;
}

// Letters of one font and colour, as a range of the paragraph's text.
struct Span {
  int start = 0;
  int end = 0;
  float em = 0;
  QFont font;
  QColor color;
};

struct StyledText {
  QString text;
  std::vector<Span> spans;

  void Append(const QString& letters, FontFace face, const TextRun& run) {
    const int start = static_cast<int>(text.size());
    text += letters;
    spans.push_back({start, static_cast<int>(text.size()), EmOf(run), FontOf(face, run), ToQt(run.color)});
  }

  // What the brush cannot write is set in the bold serif, which comes nearest in weight.
  void AppendBrushed(const QString& letters, const TextRun& run) {
    TextRun standIn = run;
    standIn.bold = true;
    for (auto from = letters.begin(); from != letters.end();) {
      const bool brushed = BrushCanWrite(*from);
      const auto to = std::find_if(from, letters.end(), [&](QChar letter) { return BrushCanWrite(letter) != brushed; });
      Append(QString(from, to - from), brushed ? FontFace::Brush : FontFace::Serif, brushed ? run : standIn);
      from = to;
    }
  }

  // The largest em among the letters from `start` to `end`; for an empty line, that of the text before it.
  float LargestEm(int start, int end) const {
    float largest = 0;
    for (const Span& span : spans) {
      if (span.start < end && span.end > start) largest = std::max(largest, span.em);
    }
    return largest > 0 ? largest : spans.back().em;
  }
};

StyledText Style(const Paragraph& paragraph) {
  StyledText styled;
  for (const TextRun& run : paragraph.runs) {
    const QString letters = ToQt(run.text).remove('\r').replace('\n', QChar::LineSeparator);
    if (paragraph.face == FontFace::Brush && !letters.isEmpty()) {
      styled.AppendBrushed(letters, run);
    } else {
      styled.Append(letters, paragraph.face, run);
    }
  }
  return styled;
}

void BreakLines(QTextLayout& layout, const StyledText& styled, float wrapWidth) {
  QList<QTextLayout::FormatRange> formats;
  for (const Span& span : styled.spans) {
    QTextCharFormat format;
    format.setFont(span.font);
    formats.push_back({span.start, span.end - span.start, format});
  }
  QTextOption option;
  option.setUseDesignMetrics(true);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  // A caret is placed by measuring the text before it, blanks included.
  if (wrapWidth <= 0) option.setFlags(QTextOption::IncludeTrailingSpaces);

  layout.setFormats(formats);
  layout.setTextOption(option);
  layout.setCacheEnabled(true);
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(wrapWidth > 0 ? std::min(wrapWidth * kUnitsPerPixel, kUnlimitedWidth) : kUnlimitedWidth);
  }
  layout.endLayout();
}

float ShareOfSlack(TextAlign align) { return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5f : 1; }

// A paragraph broken into lines. Its outlines are fetched only if it is ever painted.
class TextPicture final : public QtPicture {
 public:
  explicit TextPicture(const Paragraph& paragraph)
      : styled_(Style(paragraph)),
        layout_(styled_.text, styled_.spans.front().font),
        outlineWidth_(std::max(paragraph.outlineWidth, 0.f)),
        outlineColor_(ToQt(paragraph.outlineColor)) {
    BreakLines(layout_, styled_, paragraph.wrapWidth);
    PlaceLines(paragraph);
    const float em = styled_.LargestEm(0, static_cast<int>(styled_.text.size()));
    margin_ = std::ceil(outlineWidth_ + em * (kOverhang + std::max(0.f, 1 - paragraph.lineHeight) / 2));
  }

  Vec2 Size() const { return size_; }
  float Margin() const { return margin_; }
  QSizeF NaturalSize() const override { return {size_.x + 2 * margin_, size_.y + 2 * margin_}; }
  bool IsText() const override { return true; }

 private:
  struct Letter {
    QPainterPath shape;
    QColor color;
  };

  void PlaceLines(const Paragraph& paragraph) {
    qreal widest = 0;
    for (int i = 0; i < layout_.lineCount(); ++i) widest = std::max(widest, layout_.lineAt(i).naturalTextWidth());
    qreal top = 0;
    for (int i = 0; i < layout_.lineCount(); ++i) {
      QTextLine line = layout_.lineAt(i);
      const qreal em = styled_.LargestEm(line.textStart(), line.textStart() + line.textLength()) * kUnitsPerPixel;
      const qreal height = em * paragraph.lineHeight;
      const qreal baseline = top + height / 2 + em * kEmMiddle;
      line.setPosition({(widest - line.naturalTextWidth()) * ShareOfSlack(paragraph.align), baseline - line.ascent()});
      top += height;
    }
    size_ = Vec2(widest, top) / kUnitsPerPixel;
  }

  std::vector<Letter> Letters() const {
    std::vector<Letter> letters;
    for (const Span& span : styled_.spans) {
      if (span.start == span.end) continue;
      for (const QGlyphRun& run : layout_.glyphRuns(span.start, span.end - span.start)) {
        const auto glyphs = run.glyphIndexes();
        const auto positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size(); ++i) {
          letters.push_back({run.rawFont().pathForGlyph(glyphs[i]).translated(positions[i]), span.color});
          letters.back().shape.setFillRule(Qt::WindingFill);
        }
      }
    }
    return letters;
  }

  // All that its pixels need, so that a text that changes its size can be rasterised on another thread.
  struct Look {
    std::vector<Letter> letters;
    QSizeF natural;
    float margin;
    float outlineWidth;
    QColor outlineColor;
  };

  const Look& LookOf() const {
    if (!look_) look_ = Look{Letters(), NaturalSize(), margin_, outlineWidth_, outlineColor_};
    return *look_;
  }

  // Paths share their data, and drawing one fills caches in it: another thread draws copies of its own.
  static Look CopyOf(const Look& look) {
    Look copy = look;
    for (Letter& letter : copy.letters) {
      QPainterPath shape;
      shape.addPath(letter.shape);
      shape.setFillRule(letter.shape.fillRule());
      letter.shape = std::move(shape);
    }
    return copy;
  }

  static QImage Draw(const Look& look, QSize size) {
    QImage image = Blank(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size.width() / look.natural.width(), size.height() / look.natural.height());
    painter.translate(look.margin, look.margin);
    painter.scale(1 / kUnitsPerPixel, 1 / kUnitsPerPixel);

    if (look.outlineWidth > 0) {
      // Where the outlines of neighbours overlap they must not add up.
      painter.setCompositionMode(QPainter::CompositionMode_Source);
      const QPen pen(look.outlineColor, 2 * look.outlineWidth * kUnitsPerPixel, Qt::SolidLine, Qt::RoundCap,
                     Qt::RoundJoin);
      for (const Letter& letter : look.letters) painter.strokePath(letter.shape, pen);
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
    for (const Letter& letter : look.letters) painter.fillPath(letter.shape, letter.color);
    painter.end();
    return image;
  }

  QImage Rasterise(QSize size) const override { return Draw(LookOf(), size); }
  Rasteriser RasteriserAside() const override {
    return [look = CopyOf(LookOf())](QSize size) { return Draw(look, size); };
  }

  StyledText styled_;
  QTextLayout layout_;
  float outlineWidth_;
  QColor outlineColor_;
  Vec2 size_{};
  float margin_ = 0;
  mutable std::optional<Look> look_;  // Its letters' outlines are fetched when it is first painted.
};

}  // namespace

TextBlock QtFonts::Set(const Paragraph& paragraph) {
  if (paragraph.runs.empty()) return {};
  std::erase_if(recent_, [](const auto& entry) { return entry.second.expired(); });
  const auto found = std::ranges::find(recent_, paragraph, &decltype(recent_)::value_type::first);
  std::shared_ptr<const TextPicture> picture;
  if (found != recent_.end()) picture = std::static_pointer_cast<const TextPicture>(found->second.lock());
  if (!picture) {
    constexpr std::size_t kMostRecent = 256;
    picture = std::make_shared<const TextPicture>(paragraph);
    if (recent_.size() == kMostRecent) recent_.erase(recent_.begin());
    recent_.emplace_back(paragraph, picture);
  }
  return {picture->Size(), picture->Margin(), picture};
}

}  // namespace platform::desktop
