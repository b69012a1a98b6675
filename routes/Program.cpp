/*
 * Builds the windows over one shared table and tears them down again.
 */
#include "routes/Program.h"

Program::Program(QStringList arguments)
{
    main = std::make_unique<TfMain>(table, std::move(arguments));
    about = std::make_unique<TfAbout>(system);
    miscInfo = std::make_unique<TfMiscInfo>(table);
    comInfo = std::make_unique<TfComInfo>(table);
    locInfo = std::make_unique<TfLocInfo>(table);
    editValue = std::make_unique<TfEditValue>(table);
    // Needs main already built, as it takes that window's form storage.
    repInfo = std::make_unique<TfRepInfo>(table, main->formStorage());
}

Program::~Program()
{
    destroyWindows();
}

void Program::destroyWindows()
{
    // Resetting an empty pointer does nothing, so the destructor may repeat an explicit call.
    repInfo.reset();
    editValue.reset();
    locInfo.reset();
    comInfo.reset();
    miscInfo.reset();
    about.reset();
    main.reset();
}
