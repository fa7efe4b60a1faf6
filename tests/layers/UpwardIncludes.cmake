# Compiles one-include files against a layer's include root: a header of the layer itself or of
# one below compiles, a header of a layer above fails for want of the file. Run by ctest with
# -DCOMPILER=<c++ compiler> -DLAYERS=<build>/layers.
set(cases
  "platform_core|platform/math/Vector3.h|platform/data/Field.h"
  "platform_render|platform/render2d/Texture.h|platform/ui/Canvas.h"
  "toolkit|platform/ui/Button.h|modules/ui/UIView.h"
  "modules|toolkit/KorvelButton.h|progression/Balance.h"
  "progression|modules/ui/UIView.h|game/GameController.h"
  "game|progression/Balance.h|screens/LevelView.h"
  "screens|game/GameController.h|app/Autoplay.h")
set(failures 0)
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" parts "${case}")
  list(GET parts 0 layer)
  list(GET parts 1 below)
  list(GET parts 2 above)
  foreach(header IN ITEMS ${below} ${above})
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/layer-include-${layer}.cpp "#include \"${header}\"\n")
    execute_process(COMMAND ${COMPILER} -std=c++20 -fsyntax-only -I${LAYERS}/${layer}
                            ${CMAKE_CURRENT_BINARY_DIR}/layer-include-${layer}.cpp
                    RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(header STREQUAL below AND NOT status EQUAL 0)
      message(SEND_ERROR "${layer} cannot include ${header}, a header it may use:\n${errors}")
      math(EXPR failures "${failures} + 1")
    elseif(header STREQUAL above AND NOT errors MATCHES "${header}: No such file")
      message(SEND_ERROR "${layer} can include ${header}, a header of a layer above it")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
if(failures EQUAL 0)
  message(STATUS "every layer includes only itself and what lies below it")
endif()
