#pragma once

class QImage;
class QPrinter;

// Paints a picture on one page of a printer, scaled to fit and kept in proportion.
bool paintPictureOnPage(QPrinter &printer, const QImage &picture);
