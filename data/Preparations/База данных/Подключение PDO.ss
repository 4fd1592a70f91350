<?php
// Подключение к MySQL через PDO. Пароль не храните в коде страницы:
// положите его в файл настроек вне папки сайта или в переменную окружения.
$dsn = 'mysql:host=localhost;dbname=имя_базы;charset=utf8mb4';
$user = 'имя_пользователя';
$password = getenv('DB_PASSWORD') ?: '';

$pdo = new PDO($dsn, $user, $password, [
    PDO::ATTR_ERRMODE => PDO::ERRMODE_EXCEPTION,
    PDO::ATTR_DEFAULT_FETCH_MODE => PDO::FETCH_ASSOC,
    PDO::ATTR_EMULATE_PREPARES => false,
]);
