# Builds the static-data database from SQL files, run in the order given.
# cmake -DSQLITE3=<sqlite3 program> "-DSQL_FILES=<file>|<file>|..." -DOUTPUT=<database file> -P BuildDatabase.cmake
# The database is made under a temporary name and renamed, so a failed build leaves no partial file.
foreach(var SQLITE3 SQL_FILES OUTPUT)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "BuildDatabase: ${var} is not set")
  endif()
endforeach()

string(REPLACE "|" ";" sql_files "${SQL_FILES}")
if(NOT sql_files)
  message(FATAL_ERROR "BuildDatabase: no SQL files")
endif()

get_filename_component(out_dir "${OUTPUT}" DIRECTORY)
file(MAKE_DIRECTORY "${out_dir}")
set(temp_db "${OUTPUT}.building")
set(temp_sql "${OUTPUT}.building.sql")
file(REMOVE "${temp_db}" "${temp_sql}")

# One script; -bail stops at the first failing statement. The file is thrown away on failure, so it is
# written without a journal or syncs.
file(WRITE "${temp_sql}" "PRAGMA journal_mode = OFF;\nPRAGMA synchronous = OFF;\n")
foreach(sql ${sql_files})
  file(READ "${sql}" text)
  file(APPEND "${temp_sql}" "-- ${sql}\n${text}\n")
endforeach()

execute_process(
  COMMAND "${SQLITE3}" -bail -batch "${temp_db}"
  INPUT_FILE "${temp_sql}"
  RESULT_VARIABLE result
  OUTPUT_VARIABLE output
  ERROR_VARIABLE errors)
file(REMOVE "${temp_sql}")
if(NOT result EQUAL 0)
  file(REMOVE "${temp_db}")
  message(FATAL_ERROR "BuildDatabase: sqlite3 failed (${result}): ${errors}${output}")
endif()
if(NOT EXISTS "${temp_db}")
  message(FATAL_ERROR "BuildDatabase: sqlite3 wrote no database")
endif()
file(RENAME "${temp_db}" "${OUTPUT}")
