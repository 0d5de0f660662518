// The four commands of rwmeasure, each given main's arguments; the command word is argv[1].
#pragma once

namespace rw {

int runSteps(int argc, char** argv);          // run [OPTIONS] STEP...
int writeTestPicture(int argc, char** argv);  // bmp WIDTH HEIGHT OUT.BMP
int runNullClient();                          // xwindow
int printTable(int argc, char** argv);        // table RAW

}  // namespace rw
