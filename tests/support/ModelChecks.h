#pragma once
// Qt's item-model tester on the models a test drives: each model is checked
// whole when attached and again at every change it signals, and whatever the
// tester finds fails the running test, in the tester's own words.
#include <QAbstractItemModel>

class ModelChecks {
public:
    ModelChecks();   // from here on the tester's findings fail the test
    ~ModelChecks();  // puts back the message handler it replaced
    ModelChecks(const ModelChecks&) = delete;
    ModelChecks& operator=(const ModelChecks&) = delete;

    // Checks model until the model is destroyed; the checks should outlive it.
    void attach(QAbstractItemModel* model);

private:
    QtMessageHandler replaced_;
};
