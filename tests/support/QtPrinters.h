#pragma once
// How a failing check prints Qt's geometry types: as their numbers, where
// GoogleTest would otherwise dump their bytes.
#include <QPoint>
#include <QRect>
#include <QSize>
#include <ostream>

inline void PrintTo(const QPoint& point, std::ostream* out)
{
    *out << "(" << point.x() << ", " << point.y() << ")";
}

inline void PrintTo(const QSize& size, std::ostream* out)
{
    *out << size.width() << "x" << size.height();
}

inline void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.width() << "x" << rect.height() << " at (" << rect.x() << ", " << rect.y() << ")";
}
