#include "resources/drawing/program_icon.h"

#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>
#include <algorithm>
#include <array>
#include <cmath>

#include "resources/drawing/canvas.h"

namespace spinfolio::drawing {
namespace {

// Where the parts of the icon lie at one size. Edges fall on whole pixels, and outlines of odd
// width on pixel centres, so the small sizes stay crisp.
struct Layout {
  int size = 0;
  qreal line = 1;  // the outlines' width
  qreal thin = 1;  // the card's ruled lines and the disc's tracks
  QPointF centre;  // the disc's
  qreal radius = 0;
  bool card = false;  // whether the index card is drawn behind the disc
  QRectF cardRect;    // its outer edges
};

qreal Round(qreal value) { return std::round(value); }

Layout LayoutFor(int size) {
  Layout layout;
  layout.size = size;
  layout.line = std::max(1.0, Round(size / 40.0));
  layout.thin = std::max(1.0, Round(size / 96.0));
  const qreal margin = size < 32 ? 1 : Round(size / 32.0);
  layout.card = size >= 32;
  if (!layout.card) {
    layout.radius = size / 2 - margin;
    layout.centre = QPointF(size / 2, size / 2);
    return layout;
  }
  layout.radius = Round(size * 0.36);
  const qreal centre = size - margin - layout.radius;
  layout.centre = QPointF(centre, centre);
  layout.cardRect =
      QRectF(QPointF(margin, Round(size * 0.16)), QPointF(Round(size * 0.74), Round(size * 0.68)));
  return layout;
}

// A rectangle's outline path for a pen of the given width: inset by half of it, so the stroke
// stays within the rectangle's pixels.
QRectF Inset(const QRectF& rect, qreal width) {
  return rect.adjusted(width / 2, width / 2, -width / 2, -width / 2);
}

// A horizontal line of the given thickness whose top edge is at the whole pixel top.
void HorizontalLine(QPainter& painter, qreal left, qreal right, qreal top, qreal thickness,
                    const QColor& colour) {
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  painter.drawRect(QRectF(left, top, right - left, thickness));
}

// The index card the catalogue keeps for each disc, with the tab of its divider behind it.
void DrawCard(QPainter& painter, const Layout& layout) {
  const qreal line = layout.line;
  const QRectF card = layout.cardRect;
  const qreal corner = std::max(1.0, line * 1.5);

  // The divider's tab: a trapezoid standing up behind the card's upper edge, on its left.
  const qreal tabHeight = Round(layout.size * 0.09);
  const qreal tabLeft = card.left() + Round(card.width() * 0.08);
  const qreal tabRight = card.left() + Round(card.width() * 0.46);
  const qreal slant = Round(tabHeight * 0.6);
  const qreal half = line / 2;
  const QRectF tabBox(QPointF(tabLeft, card.top() - tabHeight), QPointF(tabRight, card.top()));
  painter.setPen(OutlinePen(line, QColor(36, 60, 112)));
  painter.setBrush(Vertical(tabBox, QColor(120, 168, 240), QColor(52, 98, 186)));
  painter.drawPath(Polygon({QPointF(tabLeft + half, card.top() + line),
                            QPointF(tabLeft + slant + half, tabBox.top() + half),
                            QPointF(tabRight - slant - half, tabBox.top() + half),
                            QPointF(tabRight - half, card.top() + line)}));

  painter.setPen(OutlinePen(line, QColor(92, 86, 70)));
  painter.setBrush(Vertical(card, QColor(255, 252, 240), QColor(238, 230, 206)));
  painter.drawRoundedRect(Inset(card, line), corner, corner);

  // A red heading line and blue ruled lines below it, as on a library card.
  const qreal left = card.left() + line + Round(card.width() * 0.08);
  const qreal right = card.right() - line - Round(card.width() * 0.08);
  const qreal heading = card.top() + Round(card.height() * 0.2);
  HorizontalLine(painter, left, right, heading, layout.thin, QColor(212, 70, 64));
  const qreal spacing = std::max(3.0, Round(card.height() * 0.15));
  for (qreal top = heading + spacing; top + layout.thin < card.bottom() - line * 2;
       top += spacing) {
    HorizontalLine(painter, left, right, top, layout.thin, QColor(126, 156, 214));
  }
}

QPainterPath Ring(QPointF centre, qreal outer, qreal inner) {
  QPainterPath path = Circle(centre, outer);
  path.addEllipse(centre, inner, inner);
  path.setFillRule(Qt::OddEvenFill);
  return path;
}

// The part of a ring from start over span, in degrees counter-clockwise from three o'clock.
QPainterPath Sector(QPointF centre, qreal outer, qreal inner, qreal start, qreal span) {
  const QRectF outerBox(centre - QPointF(outer, outer), QSizeF(2 * outer, 2 * outer));
  const QRectF innerBox(centre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner));
  QPainterPath path;
  path.arcMoveTo(outerBox, start);
  path.arcTo(outerBox, start, span);
  path.arcTo(innerBox, start + span, -span);
  path.closeSubpath();
  return path;
}

QPointF OnCircle(QPointF centre, qreal radius, qreal degrees) {
  const qreal angle = qDegreesToRadians(degrees);
  return centre + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
}

QColor Mix(const QColor& from, const QColor& to, qreal amount) {
  const auto channel = [amount](int a, int b) {
    return static_cast<int>(std::lround(a + (b - a) * amount));
  };
  return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
                channel(from.blue(), to.blue()));
}

// The silver under the sheen, and the sheen: each half turn fades in from the silver through
// red, yellow, green, blue and violet and out again, seen through at the opacity given.
const QColor kSilver(218, 222, 232);
struct SheenStop {
  qreal at;  // the fraction of the half turn
  QColor colour;
};
std::array<SheenStop, 7> SheenStops(int opacity) {
  const QColor colours[] = {QColor(255, 60, 60), QColor(255, 200, 40), QColor(80, 220, 90),
                            QColor(40, 170, 255), QColor(170, 80, 255)};
  std::array<SheenStop, 7> stops;
  stops[0] = {0.0, kSilver};
  for (int i = 0; i < 5; ++i) {
    stops[static_cast<std::size_t>(i + 1)] = {0.12 + i * 0.09,
                                              Mix(kSilver, colours[i], opacity / 255.0)};
  }
  stops[6] = {0.6, kSilver};
  return stops;
}

QColor SheenAt(const std::array<SheenStop, 7>& stops, qreal at) {
  for (std::size_t i = 1; i < stops.size(); ++i) {
    if (at <= stops[i].at) {
      const qreal amount = (at - stops[i - 1].at) / (stops[i].at - stops[i - 1].at);
      return Mix(stops[i - 1].colour, stops[i].colour, amount);
    }
  }
  return kSilver;
}

// The sheen of the data area as narrow opaque sectors of changing colour, each a little wider
// than its step and covered by the next, so no seam shows between them.
void DrawSheen(QPainter& painter, QPointF centre, qreal outer, qreal inner, int opacity) {
  const auto stops = SheenStops(opacity);
  constexpr qreal kStart = 30;   // degrees, where the first half turn begins
  constexpr qreal kSweep = 108;  // degrees of colour in each half turn
  constexpr int kSteps = 40;
  constexpr qreal kStep = kSweep / kSteps;
  painter.setPen(Qt::NoPen);
  for (int half = 0; half < 2; ++half) {
    for (int step = 0; step < kSteps; ++step) {
      const qreal at = (step + 0.5) / kSteps * 0.6;
      const qreal span = step + 1 < kSteps ? kStep * 1.5 : kStep;
      painter.setBrush(SheenAt(stops, at));
      painter.drawPath(Sector(centre, outer, inner, kStart + half * 180 + step * kStep, span));
    }
  }
}

// A white beam of light across the data area, brightest near the hole.
void DrawGlint(QPainter& painter, QPointF centre, qreal outer, qreal inner, qreal start, qreal span,
               int brightness) {
  QLinearGradient beam(OnCircle(centre, outer, start), OnCircle(centre, outer, start + span));
  beam.setColorAt(0.0, QColor(255, 255, 255, 0));
  beam.setColorAt(0.45, QColor(255, 255, 255, brightness));
  beam.setColorAt(1.0, QColor(255, 255, 255, 0));
  painter.setPen(Qt::NoPen);
  painter.setBrush(beam);
  painter.drawPath(Sector(centre, outer, inner, start, span));
}

void DrawDiscIcon(QPainter& painter, const Layout& layout) {
  const bool small = layout.size < 32;
  const QPointF centre = layout.centre;
  const qreal line = layout.line;
  const qreal outer = layout.radius - line / 2;
  // At the small sizes the hole is a clear 2 × 2 pixel square inside its dark ring, and the clear
  // plastic round it at least a pixel and a half wide.
  const qreal hole = small ? 1.5 : std::max(1.5, layout.radius * 0.15);
  const qreal clamp = small ? std::max(3.5, layout.radius * 0.4) : layout.radius * 0.4;
  const qreal dataOuter = outer - line * 0.5;

  painter.setPen(Qt::NoPen);
  painter.setBrush(kSilver);
  painter.drawPath(Ring(centre, outer, hole));
  DrawSheen(painter, centre, dataOuter, clamp, small ? 200 : 165);

  // Light from the upper left: brighter there, darker towards the rim. The stops on either side
  // of the clear middle share their colour, so SVG viewers blend them as Qt does.
  const QPointF focus = centre + QPointF(-outer * 0.35, -outer * 0.4);
  QRadialGradient light(centre, outer, focus);
  light.setColorAt(0.0, QColor(255, 255, 255, 190));
  light.setColorAt(0.5, QColor(255, 255, 255, 0));
  light.setColorAt(0.62, QColor(40, 46, 70, 0));
  light.setColorAt(1.0, QColor(40, 46, 70, 110));
  painter.setBrush(light);
  painter.drawPath(Ring(centre, outer, hole));

  // The tracks: faint grooves across the data area.
  if (layout.size >= 48) {
    const int tracks = layout.size >= 128 ? 3 : 1;
    for (int i = 1; i <= tracks; ++i) {
      const qreal radius = clamp + (dataOuter - clamp) * i / (tracks + 1);
      painter.setBrush(Qt::NoBrush);
      painter.setPen(QPen(QColor(255, 255, 255, 90), layout.thin * 0.8));
      painter.drawEllipse(centre, radius, radius);
      painter.setPen(QPen(QColor(60, 70, 96, 40), layout.thin * 0.8));
      painter.drawEllipse(centre, radius + layout.thin * 0.8, radius + layout.thin * 0.8);
    }
  }

  DrawGlint(painter, centre, dataOuter, clamp, 118, 34, small ? 190 : 215);
  DrawGlint(painter, centre, dataOuter, clamp, 298, 34, small ? 150 : 180);

  // The clear plastic ring round the hole, with its stacking ring.
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(236, 240, 248, 235));
  painter.drawPath(Ring(centre, clamp, hole));
  if (!small) {
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(140, 148, 166), std::max(1.0, line * 0.6)));
    painter.drawEllipse(centre, clamp, clamp);
  }
  if (layout.size >= 128) {
    const qreal stacking = (clamp + hole) / 2;
    painter.setPen(QPen(QColor(160, 168, 186), std::max(0.8, line * 0.5)));
    painter.drawEllipse(centre, stacking, stacking);
  }

  // Dark edges outside and round the hole.
  const QColor edge(74, 80, 98);
  painter.setBrush(Qt::NoBrush);
  painter.setPen(QPen(edge, line));
  painter.drawEllipse(centre, outer, outer);
  painter.setPen(QPen(edge, line));
  painter.drawEllipse(centre, hole, hole);
}

}  // namespace

void DrawProgramIcon(QPainter& painter, int size) {
  const Layout layout = LayoutFor(size);
  if (layout.card) DrawCard(painter, layout);
  DrawDiscIcon(painter, layout);
}

QImage ProgramIconImage(int size) {
  QImage image = NewCanvas(size, size);
  QPainter painter(&image);
  Prepare(painter);
  DrawProgramIcon(painter, size);
  painter.end();
  return image;
}

}  // namespace spinfolio::drawing
