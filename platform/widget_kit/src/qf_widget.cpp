#include "widget_kit/qf_widget.h"

QFWidget::QFWidget(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_StyledBackground); }

QFWidget::~QFWidget() = default;
