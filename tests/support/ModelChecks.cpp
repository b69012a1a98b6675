#include "tests/support/ModelChecks.h"

#include <QAbstractItemModelTester>
#include <cstring>
#include <gtest/gtest.h>

namespace {

// The handler that was in place before any ModelChecks: the one every other
// message goes on to, also while checks are nested.
QtMessageHandler outerHandler = nullptr;

void failOnModelFault(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // In its warning mode the tester reports each fault as a warning of its
    // own logging category.
    if (type != QtDebugMsg && type != QtInfoMsg && context.category
        && std::strcmp(context.category, "qt.modeltest") == 0) {
        ADD_FAILURE() << "model check: " << message.toStdString();
        return;
    }
    outerHandler(type, context, message);
}

} // namespace

ModelChecks::ModelChecks()
    : replaced_(qInstallMessageHandler(failOnModelFault))
{
    if (replaced_ != failOnModelFault)
        outerHandler = replaced_;
}

ModelChecks::~ModelChecks()
{
    qInstallMessageHandler(replaced_);
}

void ModelChecks::attach(QAbstractItemModel* model)
{
    // A child of the model, so it goes with it.
    new QAbstractItemModelTester(model, QAbstractItemModelTester::FailureReportingMode::Warning, model);
}
